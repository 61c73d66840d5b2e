#pragma once

#include "mahjong/hall/todo/todo_task_manager.h"

/// The actions that open windows of the hall's scripts.
namespace Halmora {

class RankEntryAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

class MonthCardAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

class OpenTournamentAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

class JumpToShopAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void OpenShop(const Value& page);
};

/// Opens the store at the page "name".
class RepShopTaskAction : public JumpToShopAction {
public:
    using JumpToShopAction::JumpToShopAction;
    void DoAction(const Json& params) override;
};

/// Opens the store at the page "subStore".
class RepSceneShopTaskAction : public JumpToShopAction {
public:
    using JumpToShopAction::JumpToShopAction;
    void DoAction(const Json& params) override;
};

/// Leaves the table, if any, for the entry of a "playMode".
class SubSysAction : public TaskBaseAction {
public:
    using TaskBaseAction::TaskBaseAction;
    void DoAction(const Json& params) override;
};

}  // namespace Halmora
