-- The scripts' copy of the player's record. "PlayerChanged" is raised after every change.
local Signals = require("Core/Signals")

local Player = { CURRENCIES = { "chip", "diamond", "conch", "bean" } }

-- Balances are texts of digits, since they may outgrow a number.
local function takeBalances(record)
    for _, currency in ipairs(Player.CURRENCIES) do
        if type(record[currency]) == "string" then Player.balances[currency] = record[currency] end
    end
end

function Player.Forget()
    Player.userId, Player.name, Player.balances = nil, "", {}
end

Signals.On("user_info", function(result)
    Player.userId, Player.name = result.userId, result.udata.name
    takeBalances(result.udata)
    Signals.Raise("PlayerChanged")
end)

Signals.On("game_ub_data", function(result)
    for _, record in ipairs(result.udatas) do
        if record.userId == Player.userId then takeBalances(record) end
    end
    Signals.Raise("PlayerChanged")
end)

Player.Forget()
return Player
