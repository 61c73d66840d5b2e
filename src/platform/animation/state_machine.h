#pragma once

#include <memory>

#include "platform/animation/animator_controller.h"
#include "platform/animation/bound_clip.h"

namespace Platform {

/// One run of a controller over a tree of objects. Only `WritePose` runs outside code: what else is to be called is
/// left in `events` and `notices`, for the animator to deliver.
class StateMachine {
public:
    /// A state's behaviour is to be told that its state was entered or left.
    struct Notice {
        Ref<StateBehaviour> behaviour;
        void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&, int);
        AnimatorStateInfo state;
        int layer;
    };

    StateMachine(Ref<AnimatorController> controller, Ref<SceneObject> root);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    int StateIndex(int layer) const { return layers[layer].state; }
    const Playhead& Head(int layer) const { return layers[layer].playing->head; }
    AnimatorStateInfo Info(int layer) const;

    void Enter(int layer, int state, float normalizedTime, float fadeSeconds);
    /// Each layer takes at most one transition.
    void Advance(float seconds);
    void WritePose();

    const Ref<AnimatorController> controller;
    std::vector<double> parameters;
    std::vector<ClipEvent> events;
    std::vector<Notice> notices;

private:
    using Transition = AnimatorController::Transition;

    struct Layer {
        int state = -1;
        std::shared_ptr<BoundClip> playing;
        std::shared_ptr<BoundClip> fadingOut;
        std::shared_ptr<BoundClip> finished;  ///< Left at its exit time, with its last pose still to be written.
        float fadeSeconds = 0;
        float fadedSeconds = 0;
    };

    const AnimatorController::State& StateOf(int layer) const;
    bool IsTrigger(int parameter) const;
    void AdvanceLayer(int layer, float seconds);
    void RunClips(int layer, double seconds);
    /// How far into a step the transition is due, if it is at all.
    std::optional<double> DueWithin(int layer, const Transition& transition, double seconds) const;
    void Take(int layer, const Transition& transition);
    void Notify(int layer, decltype(Notice::hook) hook);

    Ref<SceneObject> root;
    std::vector<Layer> layers;
};

}  // namespace Platform
