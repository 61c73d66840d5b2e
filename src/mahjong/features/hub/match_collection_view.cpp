/*
 * Shows the hub's list of competitions and starts the one that is clicked. The view turns its JSON
 * list into one MatchCollectionCell for each entry of a known kind. A cell reads the entry's first
 * task, keeps the task and its kind, and loads the card template that belongs to the kind. A click
 * goes through StartCompetition, which runs the matching task or action, and is then reported to
 * analytics.
 */
#include "mahjong/features/hub/match_collection_view.h"

#include "boot/script/game_interface.h"
#include "mahjong/features/hub/match_collection_manager.h"
#include "mahjong/hall/todo/task_actions.h"
#include "mahjong/hall/todo/todo_task_wrapper.h"
#include "net/native/ga_manager.h"
#include "platform/json/record.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr std::string_view kTargetMatch = "target_match";

// Gives a null Json when the parameter does not hold a shared one.
Json JsonIn(const Value& parameter) {
    const auto* json = parameter.Peek<std::shared_ptr<Json>>();
    return json ? **json : Json();
}

/// Null when the entry has no task.
Json FirstTask(const Json& entry) {
    const JsonArray* tasks = Member(entry, "tasks").if_array();
    return tasks && !tasks->empty() ? tasks->front() : Json();
}

std::string KindOf(const Json& task) { return TextForm(Member(Member(task, "params"), "subsysName")); }

void Centre(const Ref<UIBase>& window) {
    window->Node()->SetLocalPosition(Vec3(0));
    window->Node()->SetLocalScale(Vec3(1));
}

void RunHostTask(const char* action) {
    TodoTask task;
    task.Action = action;
    TodoTaskManager::RunOneTask(task);
}

void ReportTargetMatch(const char* action) {
    GaManager::SendGaLog("CL_DABIAOSAI", JsonObject{{"button", "enter_game"}, {"action", action}, {"branch", action}});
}

}  // namespace

void MatchCollectionView::OnCreate() {
    CompetitionWindow::OnCreate();
    BindClose("ui_button_back");
    OpenTopBar("MatchCollectionView");
    GameInterface::Instance()->DispatchEvent("HideHallScene");
}

void MatchCollectionView::SetParam(const Value& objs) {
    const Json list = JsonIn(objs);
    // Anything but an array leaves the present cells standing.
    if (!list.is_array()) return;
    for (const Ref<UIBase>& cell : std::exchange(cells, {})) UIManager::DestroyUI(cell);

    // Cells may load late, so each callback carries the version of its list. If list 2 arrives
    // while a cell of list 1 is loading, that cell compares 1 with 2 and is destroyed instead of
    // joining the new ones.
    const auto adopt = [self = Ref(this), version = ++listVersion](const Ref<UIBase>& cell) {
        if (version != self->listVersion) return UIManager::DestroyUI(cell);
        Centre(cell);
        self->cells.push_back(cell);
    };
    for (const Json& entry : list.get_array()) {
        // Kinds without a template are left out here, so no empty cell appears for them.
        if (!MatchCollectionManager::GetEffTemplatePath(KindOf(FirstTask(entry)))) continue;
        OpenInto("ui_content", "MatchCollectionCell", entry, adopt);
    }
}

void MatchCollectionCell::OnCreate() {
    CompetitionWindow::OnCreate();
    AddButtonListener(Item("ui_button"), {this, &MatchCollectionCell::OnClick});
}

void MatchCollectionCell::SetParam(const Value& objs) {
    const Json task = FirstTask(JsonIn(objs));
    if (task.is_null()) return;
    // Kept whole because RankEntryAction is given the task itself, while the other kinds need no
    // more than Cellkey.
    taskData = task;
    Cellkey = KindOf(task);
    if (Cellkey == kTargetMatch) ReportTargetMatch("show");

    const auto path = MatchCollectionManager::GetEffTemplatePath(Cellkey);
    if (!path) return;
    OpenInto("ui_Content", *path, {}, [](const Ref<UIBase>& card) {
        Centre(card);
        card->RefreshUIDepth();
    });
}

void MatchCollectionCell::OnClick() {
    JsonObject record{{"scene", "contest"}, {"action", "click"}};
    // The competition starts first, since the returned name decides whether the record gets a
    // button.
    if (const std::string button = StartCompetition(); !button.empty()) record["button"] = button;
    GaManager::SendGaLog("CL_PLAY", record);
}

std::string MatchCollectionCell::StartCompetition() {
    if (Cellkey == "QRK_match") {
        RunHostTask(TodoTaskWrapper::Todo2QRKView);
        return "enter_QRK";
    }
    if (Cellkey == "WEVA_match") {
        RunHostTask(TodoTaskWrapper::Todo2WEVAView);
        return "enter_WEVA";
    }
    if (Cellkey == "tournament" || Cellkey == "new_tournament") {
        // Both tournament kinds share one task and differ in its argument, a list of one string
        // such as "new_tournament".
        TodoTaskManager::RunOneTask(TodoTaskWrapper::TodoOpenTournament, ToJson(std::vector{Cellkey}));
        return "enter_tournament";
    }
    if (Cellkey == "paiweisai") {
        Make<RankEntryAction>(TodoTaskWrapper::TodoRankEntryView)->DoAction(taskData);
    } else if (Cellkey == kTargetMatch) {
        RunHostTask(TodoTaskWrapper::TodoOpenTargetMatch);
        ReportTargetMatch("click");
    } else if (Cellkey == "Anchor_game") {
        TodoTaskManager::RunOneTask("goto_anchor_match", ToJson(std::vector{Cellkey}));
    }
    // The three kinds just above start without a button name, and an unknown kind starts nothing,
    // so their click record holds the scene and the action alone.
    return "";
}

}  // namespace Halmora
