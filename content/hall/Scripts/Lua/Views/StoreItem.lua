-- One card of the store's list, which reuses it for other products. Its parameter is the product.
local Balances = require("Hall/Balances")
local Store = require("Hall/Store")
local Ui = require("Core/Ui")

local StoreItem = Engine.class()

local CURRENCY_NAMES = { ["user:chip"] = "金币", ["user:conch"] = "点券", ["user:diamond"] = "钻石" }

local function priceText(product)
    if product.buy_type == "charge" then return "￥" .. product.price end
    return Balances.Grouped(product.price) .. " " .. CURRENCY_NAMES[product.price_item_id]
end

function StoreItem:OnCreate()
    self.button = Ui.Node(self, "Buy")
    Ui.OnClick(self.button, nil, function() Store.Buy(self.product) end)
end

function StoreItem:SetParam(product)
    self.product = product
    self.button.name = product.id
    Ui.SetText(self, "Name", product.name)
    Ui.SetText(self.button, "Text", priceText(product))

    local goods = CommonItemHostData()
    goods.itemId, goods.count, goods.purl = product.itemtype, tonumber(product.content_desc), product.pic_mj
    Ui.Node(self, "Cell"):GetComponent(CommonItemHost):SetParam(goods)
end

return StoreItem
