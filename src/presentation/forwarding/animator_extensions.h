#pragma once

#include <optional>

#include "platform/animation/animator.h"
#include "presentation/forwarding/model_effect.h"

namespace Halmora {

/// Plays the states of the animator beside it by name, and reports when they end.
///
/// A state that is to report its end leads into one named "ExitState". Once that has played, the animator is disabled
/// and the end action runs. Without an animator, a controller or a clip, a call does nothing or gives 0.
class AnimatorExtensions : public Platform::Component {
public:
    void Play(const std::string& name, Callback action = {}, int32_t stateLayer = 0);

    /// Of layer 0, as it was last read.
    bool CurStateInfoIsState(std::string_view state) const { return curStateInfo.IsName(state); }
    const std::string& CurAnimationName() const { return curname; }
    /// The length of the controller's clip of that name, in seconds; the empty name is its first clip.
    float GetStateInfoLength(const std::optional<std::string>& clipname) const;
    float GetCurrentAnimationClipLength() const;

    /// Keyframe handlers.
    void onAniEndAction();
    void onAniEndActionSendToLua(const std::string& eventName);
    void onPlayEffect(const std::string& eventName);

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// Templates may set these; nothing reads them.
    bool isLoop = false;
    std::string aniName;
    int32_t layer = 0;

protected:
    void DropReferences() override;

private:
    bool HasController() const { return animator && animator->Controller(); }
    /// Also hurries the exit state along.
    void ReadState();
    void Finish();

    Ref<Platform::Animator> animator;
    Ref<ModelEffect> effect;
    Platform::AnimatorStateInfo curStateInfo;
    Callback curAction;
    std::string curname;
    bool ischeck = true;  ///< It is watching for the end.
    float time = 0;       ///< Since the last `Play`.
};

/// Tells the scripts of a marked moment, on an object that has no `AnimatorExtensions`.
class MJTimeLineEvent : public Platform::Component {
public:
    void onAniEndActionSendToLua(const std::string& eventName);
};

}  // namespace Halmora
