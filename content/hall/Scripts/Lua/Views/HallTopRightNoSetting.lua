-- The balances, which the host's full-screen windows put into their top bars.
local Balances = require("Hall/Balances")
local Signals = require("Core/Signals")

local HallTopRightNoSetting = Engine.class()

function HallTopRightNoSetting:OnCreate()
    Signals.On("PlayerChanged", function() Balances.Show(self) end, self)
    Balances.Show(self)
end

return HallTopRightNoSetting
