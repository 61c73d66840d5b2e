/*
 * Queues tasks and runs each through the action registered under its name, all on one shared
 * state. A task that can block leaves the queue busy after it starts, and TryTodoTask or
 * ClearTasks frees it again. Actions must be registered before their tasks are added, since
 * unknown ones are dropped on entry.
 */
#include "mahjong/hall/todo/todo_task_manager.h"

#include <deque>
#include <map>
#include <set>

#include "boot/script/game_interface.h"
#include "framework/core/json_utility.h"
#include "framework/core/logging.h"
#include "platform/core/lasting.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

struct Runner {
    std::map<std::string, Ref<TodoTaskAction>> actions;
    std::set<std::string> releaseViews;
    std::deque<TodoTask> queue;
    bool isBusy = false;
};

Runner& TheRunner() {
    static Lasting<Runner> runner;
    return *runner;
}

}  // namespace

TodoTask TodoTask::From(const Json& task) {
    const bool blocks = JsonUtility::ToBool(task, "block");
    return {TextForm(RequireMember(task, "action")), blocks, blocks, Member(task, "params")};
}

void TodoTaskManager::RegisterAction(const Ref<TodoTaskAction>& action) {
    // emplace leaves an existing entry alone, but the view below is recorded even for a repeated
    // name.
    TheRunner().actions.emplace(action->Action, action);
    if (!action->UIName.empty()) TheRunner().releaseViews.insert(action->UIName);
}

bool TodoTaskManager::CheckAction(const TodoTask& task) {
    return !task.Action.empty() && TheRunner().actions.contains(task.Action);
}

bool TodoTaskManager::IsActionOver(const std::string& uiName) { return TheRunner().releaseViews.contains(uiName); }

void TodoTaskManager::AddTask(TodoTask task) {
    if (!CheckAction(task)) return;
    VAZizev::Log("AddTask----------------------------");
    TheRunner().queue.push_back(std::move(task));
}

void TodoTaskManager::PushTasks(const Json& list) {
    for (const Json& entry : AsArray(RequireMember(list, "tasks"))) {
        JsonObject task = AsObject(entry);
        task["_tag"] = JsonUtility::ToString(list, "flag");
        // The list's setting overrides a "block" of the single task.
        task["block"] = JsonUtility::ToBool(list, "blocking");
        AddTask(TodoTask::From(task));
    }
    RunTasks();
}

void TodoTaskManager::RunTasks() {
    Runner& runner = TheRunner();
    while (!runner.isBusy && !runner.queue.empty()) {
        TodoTask task = std::move(runner.queue.front());
        runner.queue.pop_front();
        // Set before the action runs, so an action that adds and runs tasks itself only queues
        // them; this loop takes them up afterwards.
        runner.isBusy = task.Waited = true;
        try {
            // The lookup cannot miss: AddTask checked the name, and actions are never removed.
            runner.actions.at(task.Action)->DoAction(task.Params);
        } catch (...) {
            runner.isBusy = false;
            throw;
        }
        // Returns with the queue still busy, so later tasks wait.
        if (task.CanBlock) return;
        runner.isBusy = false;
    }
}

void TodoTaskManager::RunOneTask(TodoTask task) {
    AddTask(std::move(task));
    RunTasks();
}

void TodoTaskManager::RunOneTask(const std::string& action, const Json& params) {
    GameInterface::Instance()->TodoTasks(WriteJson(JsonObject{{"action", action}, {"params", params}}));
}

void TodoTaskManager::TryTodoTask() {
    TheRunner().isBusy = false;
    RunTasks();
}

void TodoTaskManager::ClearTasks() {
    TheRunner().queue.clear();
    TheRunner().isBusy = false;
}

}  // namespace Halmora
