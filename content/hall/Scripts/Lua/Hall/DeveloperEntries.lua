-- The buttons of the developer menu: the name of the node, the title, and what a tap does once the menu has closed.
local Competitions = require("Hall/Competitions")
local Ui = require("Core/Ui")

local function quality(level)
    return function()
        Notification.Trigger("ChangeQuality", level)
        Ui.Toast("画质已切换")
    end
end

return {
    { name = "Gallery", title = "效果画廊", action = function() UIManager.OpenUIAsyn("Gallery") end },
    { name = "BallPaths", title = "弹珠路径", action = function() UIManager.OpenUIAsyn("BallPaths") end },
    { name = "Widgets", title = "大厅控件", action = function() UIManager.OpenUIAsyn("HallWidgets") end },
    { name = "LowQuality", title = "流畅画质", action = quality(0) },
    { name = "HighQuality", title = "高清画质", action = quality(2) },
    { name = "Reconnect", title = "重新连接", action = CommonInterfaceToLua.SocketConnect_reConnect },
    { name = "CupSeason", title = "杯赛赛季结算", action = Competitions.AskLastSeason },
    { name = "CupRules", title = "群英杯规则", action = function() Competitions.OpenCupRules("WEVA") end },
    { name = "TargetMatch", title = "血流达标赛", action = function() Competitions.OpenTargetMatch("xueliu") end },
    { name = "TargetAgain", title = "重报达标赛", action = Competitions.SignUpAgain },
}
