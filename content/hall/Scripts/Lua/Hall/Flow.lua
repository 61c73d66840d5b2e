-- Follows the app from the login to the hall, and back.
local Player = require("Data/Player")
local Ui = require("Core/Ui")

local Flow = {}

Notification.Listen("HallSceneInit", function()
    UIManager.OpenUIAsyn("HallView", function()
        -- The host has held the server's messages back since it began to load the scene.
        CommonInterfaceToLua.SocketConnect_setLockState(0)
    end)
end, Flow)

-- While scripts are running, the update flow moves only after a logout, whoever asked for it.
Notification.Listen("MJFSMStatesChange", function()
    UIManager.DestroyAllUI()
    Player.Forget()
end, Flow)

Notification.Listen("native_login_failed", function() Ui.Toast("登录失败，请重试") end, Flow)

return Flow
