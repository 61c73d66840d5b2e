/*
 * Links a component to its object and runs its timed work. `Node()` is the checked way to the
 * object and throws while there is none. Routines and delayed calls sit in two groups of a `Work`
 * that `TheWork` makes on first use, so stopping them does nothing when none was ever started.
 */
#include "platform/scene/component.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/life.h"

namespace Platform {

namespace {

Routine CallOnce(float delay, Callback callback) {
    co_await Seconds(delay);
    callback();
}

// Each due time follows from the last one, so small delays do not add up: due at 1.0 with interval
// 0.5 and called at 1.02, it is next due at 1.5. Called at 3.0, it is next due at 3.0, and the
// missed calls are not made up.
Routine CallForEver(float delay, float interval, Callback callback) {
    for (double due = Clock::Time() + delay;; due = std::max(due + interval, Clock::Time())) {
        co_await Seconds(due - Clock::Time());
        Guard("a repeating call", callback);
    }
}

}  // namespace

Ref<SceneObject> Component::Node() const {
    RequireAlive();
    if (!node) throw StateError("A {} is on no object yet", TypeName(typeid(*this)));
    return node;
}

const std::string& Component::Name() const { return Node()->Name(); }

void Component::SetEnabled(bool value) {
    RequireAlive();
    enabled = value;
    // Keeps the component in being while `Settle` works on it, even if the last other handle goes.
    const Ref self(this);
    if (isCreated) Life::Settle(*this);
}

Component::Work& Component::TheWork() {
    RequireAlive();
    if (!work) work = std::make_unique<Work>();
    return *work;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (Node()->IsActiveInHierarchy()) return TheWork().routines.Start(std::move(routine), this);
    Log::Error("A routine cannot start on the inactive object \"{}\"", node->Path());
    return {};
}

void Component::StopAllRoutines() {
    if (work) work->routines.StopAll();
}

RoutineHandle Component::CallAfter(float delay, Callback callback) {
    return TheWork().calls.Start(CallOnce(delay, std::move(callback)), this);
}

RoutineHandle Component::CallRepeating(float delay, float interval, Callback callback) {
    return TheWork().calls.Start(CallForEver(delay, interval, std::move(callback)), this);
}

void Component::CancelCalls() {
    if (work) work->calls.StopAll();
}

void Component::EndLife() { Life::End(*this); }

}  // namespace Platform
