-- The store. Its parameter names the page to show.
local Balances = require("Hall/Balances")
local Signals = require("Core/Signals")
local Ui = require("Core/Ui")

local StoreView = Engine.class()

local TAB_BAR = "Store"

function StoreView:OnCreate()
    Ui.OnClick(self, "Bar/Back", function() self.ref:DestroyUI() end)
    Signals.On("PlayerChanged", function() Balances.Show(self) end, self)
    Balances.Show(self)

    self.pages, self.toggles = {}, {}
    Signals.On("store_config_update", function(store) self:Stock(store.tabs) end, self)
    Notification.Listen("EVENT_COMMON_LEFT_TAB_TOGGLE", function(arguments)
        if arguments[1].type == TAB_BAR then self:ShowPage(arguments[1].index) end
    end, self)
    JsonRequestData.SendMsg("store_config", { action = "update" })
    -- Without this shelf, the first shortfall of coins would only fetch it.
    ShelfProductManager.Instance:GetCoinShelvesProductData()
end

function StoreView:SetParam(page)
    if self.toggles[page] then self.toggles[page].isOn = true else self.page = page end
end

function StoreView:Stock(tabs)
    for _, tab in ipairs(tabs) do
        if not self.pages[tab.subStore] then self:AddTab(tab) end
        self.pages[tab.subStore] = tab.items
    end
    self:ShowPage(self.page)
end

function StoreView:AddTab(tab)
    local bar = Ui.Node(self, "Body/Tabs")
    local data = CommonLeftTabHostData()
    data.group, data.type, data.selectIndex = bar:GetComponent(ToggleGroup), TAB_BAR, self.page
    data.index, data.name, data.tag = tab.subStore, tab.name, "store_" .. tab.subStore
    UIManager.OpenUIAsyn("CommonLeftTabHost", function(window)
        if Runtime.IsNull(bar) then return window:DestroyUI() end
        window.node:SetParent(bar, Keep.Local)
        window.node.name = tab.subStore
        self.toggles[tab.subStore] = window.node:GetComponent(Toggle)
    end, data)
end

function StoreView:ShowPage(page)
    self.page = page
    Ui.Node(self, "Body/Goods"):GetComponent(ScrollViewExt):UpdateData(self.pages[page] or {})
end

return StoreView
