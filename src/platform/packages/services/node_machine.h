#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/ordered_map.h"

namespace Platform {

class NodeMachine;

/// One named state of a `NodeMachine`. It is an object, so that its routines and callbacks can hold it.
class StateNode : public Object {
public:
    explicit StateNode(std::string name) : Name(std::move(name)) {}

    const std::string Name;

    /// The node has been added to the machine.
    virtual void OnCreate(NodeMachine&) {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
};

/// A state machine of named nodes. A node may change the state from inside its own `OnEnter`.
class NodeMachine {
public:
    /// The owner holds the machine, so the machine does not hold it.
    explicit NodeMachine(Object* owner = nullptr) : owner(owner) {}

    Ref<Object> Owner() const { return owner; }

    /// A second node of the same name is logged as an error and ignored.
    void AddNode(const Ref<StateNode>& node);

    /// Enters the first node. Throws a KeyError when there is none of that name.
    void Run(std::string_view entryNode);

    /// Leaves the current node and enters the named one, which may be the same. An unknown name is logged as an
    /// error and changes nothing.
    void ChangeState(std::string_view nodeName);

    void Update();

    /// Empty before `Run`.
    std::string CurrentNode() const { return current ? current->Name : std::string(); }

private:
    Object* owner;
    OrderedMap<std::string, Ref<StateNode>> nodes;
    Ref<StateNode> current;
};

}  // namespace Platform
