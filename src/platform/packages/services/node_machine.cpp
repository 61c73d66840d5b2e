#include "platform/packages/services/node_machine.h"

#include "platform/core/log.h"

namespace Platform {

void NodeMachine::AddNode(const Ref<StateNode>& node) {
    if (!nodes.emplace(node->Name, node).second) return Log::Error("The state node {} exists already", node->Name);
    node->OnCreate(*this);
}

// A hook can destroy the machine's owner, so each works through a handle of its own.

void NodeMachine::Run(std::string_view entryNode) {
    const Ref<StateNode> entry = ValueOr(nodes, entryNode);
    if (!entry) throw KeyError("There is no entry node {}", entryNode);
    current = entry;
    entry->OnEnter();
}

void NodeMachine::ChangeState(std::string_view nodeName) {
    const Ref<StateNode> next = ValueOr(nodes, nodeName);
    if (!next) return Log::Error("There is no state node {}", nodeName);
    Log::Info("{} --> {}", CurrentNode(), nodeName);

    const Ref<Object> keeper = owner;
    if (const Ref<StateNode> last = current) last->OnExit();
    current = next;
    next->OnEnter();
}

void NodeMachine::Update() {
    if (const Ref<StateNode> node = current) node->OnUpdate();
}

}  // namespace Platform
