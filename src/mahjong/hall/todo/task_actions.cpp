/*
 * Carries out hall tasks by opening script windows, with the task's parameters or one value from
 * them as the window's argument. Most go through OpenWithoutTicker; SubSysAction instead chooses
 * between a rank entry, a team event and the play mode entry.
 */
#include "mahjong/hall/todo/task_actions.h"

#include "boot/script/game_interface.h"
#include "framework/core/json_utility.h"
#include "framework/core/logging.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/hall/config/local_store_manager.h"
#include "mahjong/hall/messages/table_event_type.h"
#include "mahjong/hall/todo/todo_task_wrapper.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kPlayModeEntry[] = "TwoLevelEntryView";
constexpr char kRankEntry[] = "RankEntryNewView";
constexpr char kDefaultPlayMode[] = "xueliu_hz";

/// The hall's ticker would lie over the window.
void OpenWithoutTicker(const char* window, const Value& parameter) {
    UIManager::CloseUI(std::string("LedTip"));
    UIManager::OpenUIAsyn(window, {}, parameter);
}

// Null parameters become an empty Value, not a Value that wraps a JSON null.
Value AsParameter(const Json& params) { return params.is_null() ? Value() : Value(params); }

bool IsShown(const char* name) {
    const auto window = UIManager::GetOpenUI(name);
    // An open window may still be hidden, so both are checked.
    return window && window->IsShow();
}

}  // namespace

void RankEntryAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    OpenWithoutTicker(kRankEntry, AsParameter(params));
}

void MonthCardAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    VAZizev::Log("DoAction-------------------------");
    OpenWithoutTicker("MonthCardNew", AsParameter(params));
}

void OpenTournamentAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    OpenWithoutTicker("TourMainView", AsParameter(params));
}

void JumpToShopAction::OpenShop(const Value& page) { OpenWithoutTicker("StoreLuaNewMain", page); }

void RepShopTaskAction::DoAction(const Json& params) {
    JumpToShopAction::DoAction(params);
    OpenShop(TextForm(Member(params, "name")));
}

void RepSceneShopTaskAction::DoAction(const Json& params) {
    JumpToShopAction::DoAction(params);
    OpenShop(TextForm(Member(params, "subStore")));
}

void SubSysAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    // One of the entries is already in view, so the task ends here, before any table is left.
    if (IsShown(kPlayModeEntry) || IsShown("TeamPlayLayer") || IsShown(kRankEntry)) return;

    const auto scripts = GameInterface::Instance();
    // The table is left before any of the entries below is opened.
    if (UIManager::IsExitUI("GameUI")) scripts->DispatchEvent(TableEventType::TABLE_LEAVE);
    // A rank match is settled first, so its playMode is not read.
    if (TextForm(Member(params, "isRankMatch")) == "1") {
        return TodoTaskManager::RunOneTask(TodoTaskWrapper::TodoRankEntryView, nullptr);
    }

    std::string playMode = JsonUtility::ToString(params, "playMode", kDefaultPlayMode);
    if (playMode == "xueliu_2v2") return scripts->DispatchEvent("EVENT_SHOW_TEAMLAYER");
    // "last_play" becomes the stored recent mode, or "xueliu_hz" when there is none. A missing
    // playMode gives that same default.
    if (playMode == "last_play") playMode = LocalStoreManager::GetRecentPlayMode("xueliu").value_or(kDefaultPlayMode);
    UIManager::OpenUIAsyn(kPlayModeEntry, {}, playMode);
}

}  // namespace Halmora
