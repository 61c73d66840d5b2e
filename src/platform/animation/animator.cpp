/*
 * Lets callers drive a state machine by the names of states and parameters, which are looked up in
 * the controller and turned into indices. The machine is made by `Running` when first needed and
 * holds all progress, so dropping it is how the animator rewinds. Each frame `Advance` moves the
 * machine, writes the pose and only then calls out to events and behaviours.
 */
#include "platform/animation/animator.h"

#include "platform/animation/state_machine.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

struct Place {
    int layer;
    int state;
};

// With `kAnyLayer`, the first layer that has the name wins. A null controller finds nothing, so a
// found place implies that `Running` is not null.
std::optional<Place> FindState(const Ref<AnimatorController>& controller, std::string_view name, int wantedLayer) {
    for (int layer = 0; controller && layer < std::ssize(controller->layers); ++layer) {
        if (wantedLayer != Animator::kAnyLayer && wantedLayer != layer) continue;
        if (const int state = controller->layers[layer].FindState(name); state >= 0) return Place{layer, state};
    }
    return std::nullopt;
}

}  // namespace

void Animator::SetController(Ref<AnimatorController> value) {
    controller = std::move(value);
    // The old machine was built for the old controller, whose indices need not fit the new one.
    machine = nullptr;
}

std::shared_ptr<StateMachine> Animator::Running() {
    if (!controller) return nullptr;
    if (!machine) machine = std::make_shared<StateMachine>(controller, Node());
    return machine;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Enter(state, layer, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) { Enter(state, layer, {}, seconds); }

void Animator::Enter(std::string_view state, int layer, std::optional<float> normalizedTime, float fadeSeconds) {
    const std::optional<Place> place = FindState(controller, state, layer);
    if (!place) return Log::Warning("The animator of \"{}\" has no state \"{}\"", Name(), state);
    // Without a time, playing the current state changes nothing; an explicit time of 0 restarts
    // it.
    if (!normalizedTime && Running()->StateIndex(place->layer) == place->state) return;
    Running()->Enter(place->layer, place->state, normalizedTime.value_or(0), fadeSeconds);
}

bool Animator::HasState(std::string_view state, int layer) const {
    return FindState(controller, state, layer).has_value();
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    return Running() && layer >= 0 && layer < machine->LayerCount() ? machine->Info(layer) : AnimatorStateInfo();
}

Ref<AnimationClip> Animator::CurrentClip(int layer) {
    return Running() && layer >= 0 && layer < machine->LayerCount() ? machine->Head(layer).clip : nullptr;
}

double* Animator::FindParameter(std::string_view name) {
    // The pointer leads into the machine's own storage, so it must be used before anything drops
    // the machine.
    if (HasParameter(name)) return &Running()->parameters[controller->FindParameter(name)];
    Log::Warning("The animator of \"{}\" has no parameter \"{}\"", Name(), name);
    return nullptr;
}

double Animator::Get(std::string_view name) {
    const double* parameter = FindParameter(name);
    return parameter ? *parameter : 0;
}

void Animator::Set(std::string_view name, double value) {
    if (double* parameter = FindParameter(name)) *parameter = value;
}

void Animator::Advance(float seconds) {
    // This reference keeps the machine alive when a callback rewinds the animator or changes its
    // controller.
    const std::shared_ptr<StateMachine> run = Running();
    if (!run) return;
    const Ref<Animator> self = this;
    const Ref<SceneObject> object = Node();

    run->Advance(seconds * speed);
    // Both lists are taken out first, so whatever callbacks add to the machine cannot disturb the
    // loops below.
    const auto events = std::exchange(run->events, {});
    const auto notices = std::exchange(run->notices, {});
    run->WritePose();
    SendClipEvents(object, events);
    for (const StateMachine::Notice& notice : notices) {
        // A callback may have destroyed the animator.
        if (!self) return;
        Guard("a state behaviour", [&] { (*notice.behaviour.*notice.hook)(*this, notice.state, notice.layer); });
    }
}

void Animator::OnDisable() {
    LeaveFrames();
    // Switching off the component alone keeps the machine, and with it the current place.
    if (!Node()->IsActiveInHierarchy()) Rewind();
}

void Animator::DropReferences() {
    machine = nullptr;
    Component::DropReferences();
}

}  // namespace Platform
