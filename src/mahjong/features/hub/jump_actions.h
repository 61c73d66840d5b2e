#pragma once

#include "mahjong/hall/todo/todo_task_manager.h"

namespace Halmora {

// The to-do actions that open the competitions. None names a view, so none holds the queue.

class Jump2QRKViewAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

class Jump2WEVAViewAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

/// Opens the server's default play mode.
class JumpStandardMatchAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

/// Opens the hub, with the parameters as its list. Tasks name it by this spelling.
class Jump2MattchCollectionAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

}  // namespace Halmora
