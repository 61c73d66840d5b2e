#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// A place in a clip, which knows the events it passes.
struct Playhead {
    /// A missing or empty clip counts as one second, so that normalised time still runs.
    float Length() const { return clip && clip->length > 0 ? clip->length : 1; }
    /// 1 at the end of the first pass. It keeps growing after that, looping or not.
    float NormalizedTime() const { return static_cast<float>(time / Length()); }
    /// The time to sample: wrapped when looping, otherwise held at the ends.
    float ClipTime() const;

    /// Appends the events passed to `due`, in order. Running backwards passes none.
    void Advance(double seconds, std::vector<ClipEvent>& due);

    Ref<AnimationClip> clip;
    bool loop = false;
    double time = 0;        ///< In seconds, never wrapped.
    bool hasMoved = false;  ///< Until it has, an event at the very `time` is still to come.
};

/// Calls the events' methods, each as a boundary. An event that no component answers is logged as an error.
void SendClipEvents(const Ref<SceneObject>& object, const std::vector<ClipEvent>& events);

}  // namespace Platform
