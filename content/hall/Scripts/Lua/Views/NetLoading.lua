-- Blocks the screen while a login or a payment is under way. Either can stop without a word, so the wait has an end.
local Ui = require("Core/Ui")

local NetLoading = Engine.class()

local PATIENCE_SECONDS = 40
local DOTS, DOTS_A_SECOND = 10, 12

function NetLoading:OnCreate()
    self.spinner = Ui.Node(self, "Box/Spinner")
end

function NetLoading:OnActivate()
    self.waited = 0
    Runtime.Update:Add(self.Turn, self)
end

function NetLoading:OnDeactivate()
    Runtime.Update:Remove(self.Turn, self)
end

function NetLoading:Turn(deltaTime)
    self.waited = self.waited + deltaTime
    self.spinner.localEulerAngles = Vector3(0, 0, -360 / DOTS * math.floor(self.waited * DOTS_A_SECOND))
    if self.waited < PATIENCE_SECONDS then return end
    UIManager.CloseUI(self.ref)
    Ui.Toast("等待超时，请稍后重试")
end

return NetLoading
