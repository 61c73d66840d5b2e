#pragma once

#include <map>
#include <memory>
#include <typeinfo>

#include "framework/core/logging.h"
#include "framework/core/type_name.h"
#include "framework/vocabulary.h"

namespace VelKit {

template <class T>
class StateMachine;

/// One state of a `StateMachine<T>`.
template <class T>
class State : public Platform::Object {
public:
    virtual bool PreEnterCheck(const Value& param) = 0;
    virtual void OnEnter(const Value& param) = 0;
    /// Called by the machine's `FrameUpdate`, never by the frame loop.
    virtual void Update() = 0;
    virtual void OnExit(const Value& param) = 0;

    bool CanChangeTo(const Ref<State>&) const { return true; }

    void Setup(T* owner, StateMachine<T>* fsm) {
        _owner = owner;
        _fsm = fsm;
    }

    /// The machine that registered this state raises the event again as its own.
    void DispatchEvent(int32_t eventIndex) { StateEvent(eventIndex); }

    Chain<int32_t> StateEvent;

protected:
    // The owner holds the machine and the machine holds its states, so these two point back without owning.
    T* _owner = nullptr;
    StateMachine<T>* _fsm = nullptr;
};

/// States under integer keys, run for an owner that outlives the machine. Main thread only.
template <class T>
class StateMachine {
public:
    using StateRef = Ref<State<T>>;

    explicit StateMachine(T* owner) : owner(owner) {}
    StateMachine(const StateMachine&) = delete;

    /// Replaces a state that the key already has.
    void RegistState(const StateRef& state, int32_t statekey) {
        state->StateEvent += [relay = stateEvent](int32_t eventIndex) { (*relay)(eventIndex); };
        state->Setup(owner, this);
        states[statekey] = state;
    }

    /// Never throws: an unknown key, a refusal and an error inside a state are logged. Changing to the current state
    /// leaves it and enters it again.
    void ChangeState(int32_t stateType, const Value& param = {}) {
        const auto found = states.find(stateType);
        if (found == states.end()) return VAZizev::LogError("Try to change to unregisted state [{0}]", stateType);

        const StateRef target = found->second;
        Platform::Guard("changing state", [&] {
            if ((!current || current->CanChangeTo(target)) && target->PreEnterCheck(param)) {
                Change(target, param);
            } else if (current) {
                VAZizev::LogError("[{0}] Change To [{1}] Failed", ClassNameOf(current), ClassNameOf(target));
            }
        });
    }

    /// Compares classes, not objects. False while there is no current state.
    bool IsInState(int32_t statekey) const {
        const auto found = states.find(statekey);
        return current && found != states.end() && ClassOf(found->second) == ClassOf(current);
    }

    /// Changes back without asking either state.
    void revertToPreviouState() { Change(previous, {}); }

    /// Leaves the current state for none, without a change event.
    void ResetState() {
        previous = std::exchange(current, nullptr);
        if (const StateRef left = previous) left->OnExit({});
    }

    void FrameUpdate() {
        if (const StateRef running = current) running->Update();
    }

    const StateRef& currentState() const { return current; }
    const StateRef& previouState() const { return previous; }

    /// Raised after every change, with the new state, the old state and the owner.
    Chain<const StateRef&, const StateRef&, T*> StateChangeEvent;

private:
    static const std::type_info& ClassOf(const StateRef& state) {
        const State<T>& object = *state;
        return typeid(object);
    }

    static std::string ClassNameOf(const StateRef& state) { return ShortNameOf(ClassOf(state)); }

    void Change(StateRef entered, const Value& param) {
        const StateRef left = previous = std::exchange(current, entered);
        if (left) left->OnExit(param);
        if (entered) entered->OnEnter(param);
        StateChangeEvent(entered, left, owner);
    }

    // Shared with the states' relays, since a state may outlive its machine.
    std::shared_ptr<Chain<int32_t>> stateEvent = std::make_shared<Chain<int32_t>>();
    StateRef current;
    StateRef previous;
    std::map<int32_t, StateRef> states;
    T* owner;

public:
    /// Raised with every event that a registered state dispatches.
    Chain<int32_t>& StateEvent = *stateEvent;
};

}  // namespace VelKit
