-- Its parameter is {text, seconds}. A new tip replaces the one that is showing.
local Ui = require("Core/Ui")

local Toast = Engine.class()

function Toast:SetParam(tip)
    Ui.SetText(self, "Box/Text", tip.text)
    self.ref:Sequence("close"):AppendInterval(tip.seconds):AppendCallback(function() UIManager.CloseUI(self.ref) end)
end

return Toast
