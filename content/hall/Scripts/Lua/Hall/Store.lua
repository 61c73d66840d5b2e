-- The scripts' side of the store. The host's PayManager starts each purchase; its outcome arrives here, wherever in
-- the hall it began.
local Signals = require("Core/Signals")
local Ui = require("Core/Ui")

local Store = {}

local ITEM_MEMBERS = { "id", "name", "price", "buy_type", "price_item_id", "price_diamond" }

function Store.Attach(node)
    MJRedPointManager.Instance:CreateRedUI(node, "store")
end

-- The parameters, if any, name the first page as `subStore`.
function Store.Open(params)
    UIManager.OpenUIAsyn("StoreLuaNewMain", nil, params and params.subStore or "conch")
end

-- The item is a new one each time: the host's shelf products remember the shortfall that they last made up.
function Store.Buy(product)
    local item = RecShopItemBaseData()
    for _, member in ipairs(ITEM_MEMBERS) do item[member] = product[member] end
    PayManager.Instance:ChargeOrExchange(item)
end

Signals.On("prod_delivery", function(delivery) Ui.Toast("已获得" .. delivery.prodName) end)
Signals.On("store_buy", function(result)
    if result.code ~= 0 then Ui.Toast("购买失败：" .. result.info) end
end)
Signals.On("buy_cancel_ret", function() Ui.Toast("已取消支付") end)
Signals.On("native_pay_failed", function() Ui.Toast("支付失败，请重试") end)

return Store
