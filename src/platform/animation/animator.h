#pragma once

#include <memory>
#include <optional>

#include "platform/animation/animated.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class StateMachine;

/// Runs a controller's state machine over its object and those below it. Later layers are laid over earlier ones.
///
/// It can be read and driven at any time, also before its own hooks have run. Disabling it holds it where it is;
/// deactivating its object puts states and parameters back to their beginning. Events and state behaviours run once
/// the pose is written, and may do anything to the animator. An unknown state or parameter is logged as a warning.
class Animator : public Component, public Animated {
public:
    static constexpr int kAnyLayer = -1;

    const Ref<AnimatorController>& Controller() const { return controller; }
    void SetController(Ref<AnimatorController> value);

    /// Enters the state at once; the pose follows with the next advance. Without a time, a state that is already
    /// playing goes on as it is.
    void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    /// Enters it at once too, but blends from the old pose over that many seconds.
    void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer);
    /// Puts states and parameters back to their beginning.
    void Rewind() { machine = nullptr; }
    bool HasState(std::string_view state, int layer = kAnyLayer) const;

    /// Both are empty for a layer that does not exist.
    AnimatorStateInfo CurrentState(int layer = 0);
    Ref<AnimationClip> CurrentClip(int layer = 0);

    bool HasParameter(std::string_view name) const { return controller && controller->FindParameter(name) >= 0; }
    float GetFloat(std::string_view name) { return static_cast<float>(Get(name)); }
    int GetInteger(std::string_view name) { return static_cast<int>(Get(name)); }
    bool GetBool(std::string_view name) { return Get(name) != 0; }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInteger(std::string_view name, int value) { Set(name, value); }
    void SetBool(std::string_view name, bool value) { Set(name, value); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, 1); }
    void ResetTrigger(std::string_view name) { Set(name, 0); }

    /// The seconds are multiplied by `speed`.
    void Advance(float seconds) override;

    void OnEnable() override { JoinFrames(*this); }
    void OnDisable() override;

    float speed = 1;  ///< 0 pauses.

protected:
    void DropReferences() override;

private:
    friend void DescribeAnimators();

    /// Made on first use; null without a controller.
    std::shared_ptr<StateMachine> Running();
    void Enter(std::string_view state, int layer, std::optional<float> normalizedTime, float fadeSeconds);
    /// Null, after a warning, when there is none.
    double* FindParameter(std::string_view name);
    double Get(std::string_view name);
    void Set(std::string_view name, double value);

    Ref<AnimatorController> controller;
    std::shared_ptr<StateMachine> machine;
};

}  // namespace Platform
