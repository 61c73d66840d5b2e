-- The row of the player's balances, which a view has at "Bar/Balances".
local Player = require("Data/Player")
local Ui = require("Core/Ui")

local Balances = {}

local NODES = { chip = "Chip", diamond = "Diamond", conch = "Conch", bean = "Bean" }

-- "1234567" as "1,234,567".
function Balances.Grouped(digits)
    return (digits:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

function Balances.Show(view)
    for currency, name in pairs(NODES) do
        Ui.SetText(view, "Bar/Balances/" .. name .. "/Text", Balances.Grouped(Player.balances[currency] or "0"))
    end
end

return Balances
