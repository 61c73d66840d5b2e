-- The functions through which the host speaks to the scripts. The host knows them by these very names.
local json = require("cjson.safe")
local Signals = require("Core/Signals")
local Tasks = require("Hall/Tasks")
local Ui = require("Core/Ui")

local GameData = {}

GameData.DispatchEvent = Signals.Raise
GameData.CreateTips = Ui.Toast

-- A hall message, or one of the host layer's replies that have the same form. Its result is raised by dispatch key.
function GameData.ReceiveDate(text)
    local message = json.decode(text)
    if type(message) ~= "table" or type(message.cmd) ~= "string" then return end
    local result = type(message.result) == "table" and message.result or {}
    Signals.Raise(type(result.action) == "string" and message.cmd .. "_" .. result.action or message.cmd, result)
end

function GameData.ShowBlackTip(text)
    Ui.Toast(json.decode(text).des)
end

function GameData.TodoTasks(text)
    local task = json.decode(text)
    local run = Tasks[task.action]
    if run then run(task.params) else print("No script runs the task", task.action) end
end

function GameData.LoginFail(reason)
    Ui.Toast("登录失败：" .. reason)
end
GameData.LoginError = GameData.LoginFail

function GameData.EnterConnectView()
    Ui.Toast("正在连接服务器...")
end

function GameData.EnterHall()
    Notification.Trigger("EnterHall")
end

function GameData.ShareSuccess()
    Ui.Toast("分享成功")
end

function GameData.funcShowUpView()
    Ui.Confirm("新版本已经下载完成，现在安装吗？", CommonInterfaceToLua.InsMJ)
end

-- The rest only need telling: whoever cares listens for the function's name.
for _, name in ipairs({
    "initABOK", "SocketClose", "ClearMJLuaCacheGObj", "JumpViewShowView",
    "AntiAddictionInfo", "AntiAddictionCertification",
}) do
    GameData[name] = function(...) Signals.Raise(name, ...) end
end

return GameData
