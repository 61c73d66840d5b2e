-- The scripts' share of the competitions, whose windows are the host's: the hub's list, and the replies that the host
-- leaves to them.
local json = require("cjson")
local Signals = require("Core/Signals")
local Ui = require("Core/Ui")

local Competitions = {}

local KINDS = { "QRK_match", "WEVA_match", "target_match", "tournament" }
local CUP_VIEWS = { QRK = "QrkMainView", WEVA = "WevaMainView" }

local lastMatchId = "novice"

function Competitions.OpenHub()
    local entries = {}
    for i, kind in ipairs(KINDS) do
        entries[i] = { tasks = { { action = "enter_subsys", params = { subsysName = kind } } } }
    end
    Notification.Trigger("EVENT_LUA2CS_TODOTASK_MC", json.encode(entries))
end

-- The hall's scenery rests while the hub covers it.
function Competitions.Attach(_, hall)
    local scenery = Ui.Node(hall, "Scenery")
    Signals.On("HideHallScene", function() scenery:SetActive(false) end, hall)
    Signals.On("EVENT_WINDOW_STATE_CHANGE_LUA_MAIN", function(isShown, window)
        if not isShown and window.UIName == "MatchCollectionView" then scenery:SetActive(true) end
    end, hall)
end

function Competitions.OpenCupRules(cup)
    Notification.Trigger("EVENT_LUA2CS_" .. cup .. "MANAGER_OPENRULE")
end

function Competitions.AskLastSeason()
    JsonRequestData.SendMsg("game", Json.From({ action = "QRK_last_season" }))
end

function Competitions.OpenTargetMatch(playMode)
    Notification.Trigger("EVENT_LUA2CS_TODOTASK_StandardMatch", playMode)
end

function Competitions.SignUpAgain()
    Notification.Trigger("EVENT_LUA2CS_RESULT_AGAIN", lastMatchId)
end

-- The sample has no tables, so the server answers an entry with the round's result.
for cup, view in pairs(CUP_VIEWS) do
    Signals.On("game_" .. cup .. "_enter_match", function(result)
        if result.success ~= 1 then return Ui.Toast(result.info) end
        Ui.Toast(("本轮第%d名，积分%+d"):format(result.round.rankId, result.round.score))
        if UIManager.GetOpenUI(view) then Notification.Trigger("EVENT_LUA2CS_TODOTASK_" .. cup .. "Main") end
    end)
    Signals.On("game_" .. cup .. "_offline_sign", function(result)
        Ui.Toast(result.success == 1 and "报名成功" or "报名失败")
    end)
end

Signals.On("game_QRK_last_season", function(result)
    UIManager.OpenUIAsyn("QrkSeasonGameResultView", nil, LastComSeasonItem.Parse(json.encode(result)))
end)

Signals.On("game_target_match_sign_up", function(result)
    if result.success ~= 1 then return Ui.Toast(result.info) end
    lastMatchId = result.matchId
    Ui.Toast("报名成功，比赛开始", 0.7)
end)

return Competitions
