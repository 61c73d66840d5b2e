-- The hall's entries, from left to right.
--
--   name    of its node
--   art     its picture in ABRes/Art
--   tool    a small round button in place of a card
--   note    a card's second line: a text, or a function that gives one
--   dot     a function that tells whether it shows a red dot
--   attach  called with the node and the hall's view, once the node is made
--   action  what a tap does
--
-- Raising "EntriesChanged" has the hall ask for every note and dot again.
local Competitions = require("Hall/Competitions")
local Fishing = require("Hall/Fishing")
local Store = require("Hall/Store")
local Ui = require("Core/Ui")

-- The course takes its tiles from a persistent window, which a visit to the fishing game destroys.
local function openCourse()
    if UIManager.GetDotDestroyObject("HallPreLoad") then return BaodianInterface.OpenBaodianWin() end
    UIManager.CreateDontDestroyUI("HallPreLoad", function() BaodianInterface.OpenBaodianWin() end)
end

local Entries = {
    {
        name = "Fishing", title = "3D捕鱼", art = "fishing", note = Fishing.Note,
        attach = Fishing.Attach,
        action = Fishing.Enter,
    },
    {
        name = "Competitions", title = "比赛场", art = "competitions", note = "杯赛争冠 达标夺奖",
        attach = Competitions.Attach,
        action = Competitions.OpenHub,
    },
    {
        name = "Course", title = "麻将宝典", art = "course", note = "名师带你从零学起",
        action = openCourse,
    },
    {
        name = "Store", title = "商城", art = "store", note = "金币点券 应有尽有",
        attach = Store.Attach,
        action = Store.Open,
    },
    {
        name = "Developer", title = "开发者", art = "developer", tool = true,
        action = function() UIManager.OpenUIAsyn("DeveloperMenu") end,
    },
    {
        name = "Logout", title = "退出登录", art = "logout", tool = true,
        action = function() Ui.Confirm("确定要退出当前账号吗？", LoginManager.Logout) end,
    },
}

-- Runs the action of the entry of that name, with any further arguments.
function Entries.Open(name, ...)
    for _, entry in ipairs(Entries) do
        if entry.name == name and entry.action then return entry.action(...) end
    end
    Ui.Toast("敬请期待")
end

return Entries
