-- Its parameter is {message, confirmed}. Without one, it shows the text of its template.
local Ui = require("Core/Ui")

local ConfirmDialog = Engine.class()

function ConfirmDialog:OnCreate()
    Ui.SetUpDialog(self)
    Ui.OnClick(self, "Panel/Buttons/Cancel", function() self.ref:DestroyUI() end)
    Ui.OnClick(self, "Panel/Buttons/Confirm", function()
        self.ref:DestroyUI()
        if self.confirmed then self.confirmed() end
    end)
end

function ConfirmDialog:SetParam(question)
    Ui.SetText(self, "Panel/Message", question.message)
    self.confirmed = question.confirmed
end

return ConfirmDialog
