/*
 * Steps each layer of a controller through its states and writes the resulting poses onto a tree
 * of objects. `Advance` looks for a due transition in each layer, splits the step at that moment
 * and moves the clips; `WritePose` applies them afterwards. Parameters are shared by the layers,
 * which run in order. Events and notices gather in public lists, for the caller to take.
 */
#include "platform/animation/state_machine.h"

#include "platform/core/clock.h"

namespace Platform {

// `rules` has been moved from by the time `layers` is set up, so its size comes from the member,
// which is declared earlier and thus ready.
StateMachine::StateMachine(Ref<AnimatorController> rules, Ref<SceneObject> top)
    : controller(std::move(rules)), root(std::move(top)), layers(controller->layers.size()) {
    for (const AnimatorParameter& parameter : controller->parameters) parameters.push_back(parameter.initial);
    // Each layer starts in state 0, so enter notices are already waiting before the first step.
    for (int layer = 0; layer < LayerCount(); ++layer) Enter(layer, 0, 0, 0);
}

const AnimatorController::State& StateMachine::StateOf(int layer) const {
    return controller->layers[layer].states[StateIndex(layer)];
}

bool StateMachine::IsTrigger(int parameter) const {
    return controller->parameters[parameter].kind == AnimatorParameter::Kind::Trigger;
}

AnimatorStateInfo StateMachine::Info(int layer) const {
    const Playhead& head = Head(layer);
    return {StateOf(layer).name, head.NormalizedTime(), head.Length(), head.loop};
}

void StateMachine::Notify(int layer, decltype(Notice::hook) hook) {
    for (const auto& behaviour : StateOf(layer).behaviours) notices.push_back({behaviour, hook, Info(layer), layer});
}

void StateMachine::Enter(int layer, int state, float normalizedTime, float fadeSeconds) {
    Layer& run = layers[layer];
    // Has to come before the layer is overwritten, because the notice records the state and
    // playhead being left.
    if (run.playing) Notify(layer, &StateBehaviour::OnStateExit);
    // Only the clip that was playing can fade out. One that was still fading is dropped, as is a
    // finished clip whose pose was not yet written.
    run = {.state = state, .fadingOut = fadeSeconds > 0 ? run.playing : nullptr, .fadeSeconds = fadeSeconds};

    Playhead head{StateOf(layer).clip, StateOf(layer).loop};
    head.time = normalizedTime * head.Length();
    run.playing = std::make_shared<BoundClip>(std::move(head), root);
    Notify(layer, &StateBehaviour::OnStateEnter);
}

void StateMachine::Advance(float seconds) {
    for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, seconds);
}

// Transitions from any state are tried first, then the state's own, and the first one due wins. If
// it is due 0.04 s into a step of 0.1 s, the old clip runs for 0.04 s and the new one for 0.06 s.
void StateMachine::AdvanceLayer(int layer, float seconds) {
    const auto& fromAnyState = controller->layers[layer].fromAnyState;
    const auto isTrigger = [&](const auto& condition) { return IsTrigger(condition.parameter); };
    for (const auto* transitions : {&fromAnyState, &StateOf(layer).transitions}) {
        for (const Transition& transition : *transitions) {
            // A condition that goes on holding must not restart its state in every frame.
            const bool isStanding = transitions == &fromAnyState && transition.target == StateIndex(layer) &&
                                    std::ranges::none_of(transition.conditions, isTrigger);
            const std::optional<double> due = isStanding ? std::nullopt : DueWithin(layer, transition, seconds);
            if (!due) continue;
            RunClips(layer, *due);
            Take(layer, transition);
            return RunClips(layer, seconds - *due);
        }
    }
    RunClips(layer, seconds);
}

std::optional<double> StateMachine::DueWithin(int layer, const Transition& transition, double seconds) const {
    for (const auto& condition : transition.conditions) {
        if (!condition.HoldsFor(parameters[condition.parameter])) return std::nullopt;
    }
    if (!transition.exitTime) return 0;

    const Playhead& head = Head(layer);
    const double speed = StateOf(layer).speed;
    // For a looping clip of 2 s with exit time 0.5 and its head at 3.5, the exit moves from 1 to
    // 5. At speed 2 it is then due in 0.75 s. Without looping, an exit already passed is due at
    // once.
    double exit = *transition.exitTime * head.Length();
    // A looping state offers its exit again in each pass.
    if (head.loop && exit < head.time) exit += std::ceil((head.time - exit) / head.Length()) * head.Length();
    if (!Clock::HasReached(head.time + seconds * speed, exit)) return std::nullopt;
    return speed > 0 ? std::max((exit - head.time) / speed, 0.0) : 0;
}

void StateMachine::Take(int layer, const Transition& transition) {
    for (const auto& condition : transition.conditions) {
        // Triggers are used up only by a transition that is taken, and later layers in the same
        // step find them already cleared.
        if (IsTrigger(condition.parameter)) parameters[condition.parameter] = 0;
    }
    // Kept here because `Enter` replaces the whole layer; `finished` is set after it for the same
    // reason.
    const std::shared_ptr<BoundClip> left = layers[layer].playing;
    Enter(layer, transition.target, 0, transition.duration);
    if (transition.exitTime && transition.duration <= 0) layers[layer].finished = left;
}

void StateMachine::RunClips(int layer, double seconds) {
    Layer& run = layers[layer];
    run.playing->head.Advance(seconds * StateOf(layer).speed, events);
    if (!run.fadingOut) return;
    // The outgoing clip moves by plain seconds and adds no events. The fade counts absolute time,
    // so a negative step carries it forward too.
    run.fadingOut->head.time += seconds;
    run.fadedSeconds += static_cast<float>(std::abs(seconds));
    if (run.fadedSeconds >= run.fadeSeconds) run.fadingOut = nullptr;
}

void StateMachine::WritePose() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // A copy, since a hook that writing runs may enter another state.
        const Layer run = layers[layer];
        // Cleared in the layer, not in the copy, so that this pose is written once.
        layers[layer].finished = nullptr;
        const float weight = controller->layers[layer].weight;
        if (run.finished) run.finished->Apply(weight);
        if (run.fadingOut) run.fadingOut->Apply(weight);
        // Applied last, with a growing share: 0.1 s into a fade of 0.4 s it gets a quarter of the
        // layer's weight.
        run.playing->Apply(run.fadingOut ? weight * run.fadedSeconds / run.fadeSeconds : weight);
    }
}

}  // namespace Platform
