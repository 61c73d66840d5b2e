-- The host's widgets that no other screen of the sample has a use for.
local Ui = require("Core/Ui")

local HallWidgets = Engine.class()

function HallWidgets:OnCreate()
    Ui.SetUpDialog(self)
    local chart = Ui.Node(self, "Panel/Profile/Chart"):GetComponent(MJRadarChartHandler)
    chart:SetValues(0.9, 0.55, 0.75, 0.6, 0.4, 0.8)

    Ui.OnClick(self, "Panel/Buttons/Shuffle", function()
        for axis = 0, 5 do chart:SetValueAt(axis, 0.3 + 0.7 * math.random()) end
    end)
    Ui.OnClick(self, "Panel/Buttons/Tip", function()
        PluginsManager.Instance:TipDialog("再来一壶好茶吗？", function() Ui.Toast("茶来了") end, function() Ui.Toast("请慢用") end)
    end)
    Ui.OnClick(self, "Panel/Buttons/Web", function()
        UIManager.OpenUIAsyn("CommonWebView", nil, CommonStringCfg.ServiceUrl)
    end)
    Ui.OnClick(self, "Panel/Buttons/Exit", function() UIManager.OpenUIAsyn("ExitConfirmDialog") end)
end

return HallWidgets
