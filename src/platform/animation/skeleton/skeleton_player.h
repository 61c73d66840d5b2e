#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/playhead.h"
#include "platform/animation/skeleton/skeleton.h"
#include "platform/animation/square.h"
#include "platform/core/delegate.h"

namespace Platform {

/// An animation on one track of a skeleton player.
class TrackEntry : public Object {
public:
    const std::string& Name() const { return head.clip->name; }
    float Duration() const { return head.clip->length; }

    Playhead head;
    Chain<Ref<TrackEntry>> onComplete;  ///< At the end of each pass.
};

/// What the two components that show a skeleton have in common. Higher tracks are laid over lower ones.
class SkeletonPlayer : public Animated {
public:
    /// Whether it has a skeleton to animate.
    bool HasAnimationState() const { return bool(skeleton); }

    /// Starts `animationName` on track 0. Once it has been done, only `overwrite` does it again, clearing all tracks.
    void Initialize(bool overwrite);

    /// Replaces what the track plays. Throws `KeyError` for an unknown animation.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool looping);
    /// Empty when the track plays nothing.
    Ref<TrackEntry> Current(int track) const;
    void ClearTracks();

    /// The seconds are multiplied by `timeScale`.
    void Advance(float seconds) override;

    Ref<Skeleton> skeleton;
    std::string animationName;  ///< What track 0 begins with, and then whatever was last set on it.
    bool loop = false;          ///< For the animation it begins with.
    float timeScale = 1;

protected:
    ~SkeletonPlayer() = default;

    virtual Component& Self() = 0;
    virtual void OnPoseChanged() = 0;

    /// The current pose, from back to front.
    std::vector<Square> Pieces() const;
    /// For the end of the component's life.
    void DropTracks();

private:
    std::vector<Ref<TrackEntry>> tracks;
    bool isInitialized = false;
};

}  // namespace Platform
