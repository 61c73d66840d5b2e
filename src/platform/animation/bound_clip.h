#pragma once

#include <vector>

#include "platform/animation/playhead.h"

namespace Platform {

/// A clip being played on a tree of scene objects. Its tracks find their targets once; one that finds none, or whose
/// target is destroyed, is left out.
class BoundClip {
public:
    BoundClip(Playhead start, const Ref<SceneObject>& root);

    /// Writes the values at the playhead. Below a weight of 1 they are blended with those that the targets have. This
    /// may run hooks, so the caller keeps the bound clip alive.
    void Apply(float weight = 1) const;

    Playhead head;

private:
    struct Target {
        const ClipTrack* track;
        Ref<SceneObject> object;
        Ref<Component> component;
        const Field* field = nullptr;
    };

    static void Write(const Target& target, float time, float weight);

    std::vector<Target> targets;
};

}  // namespace Platform
