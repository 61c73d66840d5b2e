#pragma once

#include "mahjong/vocabulary.h"

namespace Halmora {

/// An instruction to open some part of the hall.
struct TodoTask {
    /// From {"action", "params", "block"}. Throws when there is no action.
    static TodoTask From(const Json& task);

    std::string Action;
    bool Waited = false;    ///< It has been started.
    bool CanBlock = false;  ///< Once started, it holds the queue.
    Json Params;
};

/// What the host does for the tasks of one name.
class TodoTaskAction : public Platform::Object {
public:
    explicit TodoTaskAction(std::string action, std::string uiName = "")
        : Action(std::move(action)), UIName(std::move(uiName)) {}

    /// An override calls this first.
    virtual void DoAction(const Json& /*params*/) {}

    std::string Action;
    std::string UIName;  ///< The view whose closing ends a blocking task, if any.
};

class TaskBaseAction : public TodoTaskAction {
public:
    using TodoTaskAction::TodoTaskAction;
};

/// Runs the tasks that the host has an action for, first in, first out. Its state lasts as long as the app, through
/// logouts too. Main thread only.
class TodoTaskManager {
public:
    /// The first action of a name stays.
    static void RegisterAction(const Ref<TodoTaskAction>& action);
    static bool CheckAction(const TodoTask& task);
    /// Whether the closing of this view ends a blocking task.
    static bool IsActionOver(const std::string& uiName);

    /// Drops a task whose action is not registered.
    static void AddTask(TodoTask task);
    /// Adds the tasks of a server's {"tasks", "blocking", "flag"}, and runs the queue.
    static void PushTasks(const Json& list);
    /// Runs until a task blocks. What an action throws reaches the caller, and leaves the queue free.
    static void RunTasks();
    static void RunOneTask(TodoTask task);
    /// Hands the task to the scripts, past the queue.
    static void RunOneTask(const std::string& action, const Json& params);

    /// Ends the blocking task, and runs the queue.
    static void TryTodoTask();
    static void ClearTasks();
};

}  // namespace Halmora
