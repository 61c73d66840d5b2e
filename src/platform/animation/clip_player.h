#pragma once

#include <memory>

#include "platform/animation/animated.h"
#include "platform/animation/bound_clip.h"

namespace Platform {

/// One clip of a clip player, with its own settings.
class ClipState : public Object {
public:
    const std::string& Name() const { return clip->name; }

    Ref<AnimationClip> clip;
    float speed = 1;
    bool loop = false;
};

/// Plays one of its clips at a time, with no state machine. A clip that does not loop stops on its last pose.
class ClipPlayer : public Component, public Animated {
public:
    /// One for each clip, in their order.
    const std::vector<Ref<ClipState>>& States();
    /// Empty when there is none.
    Ref<ClipState> FindState(std::string_view name);

    /// From its start; the empty name is the first clip. False when there is no such clip.
    bool Play(std::string_view name = {});
    void Stop();
    /// With the empty name, whether any clip is.
    bool IsPlaying(std::string_view name = {}) const;

    void Advance(float seconds) override;

    void OnEnable() override;
    void OnDisable() override { LeaveFrames(); }

    std::vector<Ref<AnimationClip>> clips;
    bool playOnEnable = true;  ///< The first clip.

protected:
    void DropReferences() override;

private:
    std::vector<Ref<ClipState>> states;
    Ref<ClipState> current;
    std::shared_ptr<BoundClip> playing;
};

}  // namespace Platform
