#pragma once

#include <optional>
#include <string>

#include "boot/update/flow_events.h"
#include "boot/update/mj_up_manager.h"

namespace Halmora {

/// What the nodes of the update flow have in common: announcing their entry, and dropping their work when they are
/// left.
class FlowNode : public Platform::StateNode {
public:
    /// Entering raises the state, if there is one, and sends the technical log event, unless that is empty.
    FlowNode(std::string name, std::optional<MJEResourceStates> state, std::string logEvent)
        : StateNode(std::move(name)), state(state), logEvent(std::move(logEvent)) {}

    void OnEnter() final;
    void OnExit() override;

protected:
    virtual void Begin() = 0;

    static MJUpManager& Flow() { return *MJUpManager::Instance(); }

    template <class Node>
    static void GoTo() {
        Flow().Transition(Node::kName);
    }

    /// Runs until the node is left, so that no late result can move the flow a second time.
    void Start(Platform::Routine routine) { work = HallDriver().StartRoutine(std::move(routine)); }

private:
    std::optional<MJEResourceStates> state;
    std::string logEvent;
    Platform::RoutineHandle work;
};

}  // namespace Halmora
