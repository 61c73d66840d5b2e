#pragma once

#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/core/class.h"
#include "platform/json/json.h"
#include "platform/scene/asset.h"

namespace Platform {

/// One property of one object over time.
struct ClipTrack {
    enum class Property {
        Position,
        Rotation,  ///< A quaternion, as (x, y, z, w).
        Angles,    ///< Euler angles, which may pass 360.
        Scale,
        Active,
        Color,  ///< Of a skeleton's bone, or of the object's first component that has a "color".
        Field,
    };

    /// The numbers at a time; for a track with `keys`.
    Vec4 Sample(float time) const;

    std::string path;  ///< Below the animated object, which is the empty path; in a skeleton, a bone's name.
    Property property = Property::Position;
    const Class* component = nullptr;  ///< With `field`, for `Property::Field`.
    const Field* field = nullptr;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe<Vec4>> keys;    ///< Numbers, vectors and colours.
    std::vector<Keyframe<Value>> steps;  ///< In place of `keys`, what cannot be blended: sprites, texts, switches.
};

/// Calls a described method, by name, on every component of the animated object that has it.
struct ClipEvent {
    float time = 0;
    std::string method;
    Value argument;  ///< None, a float, an int, a text or an object. A method without a parameter ignores it.
};

/// Keyframes and events, shared by all who play them: animators, clip players and skeletons.
class AnimationClip : public Object {
public:
    /// From the JSON of a clip, or from "@location". Throws when it is malformed.
    static Ref<AnimationClip> Read(const Json& json, std::string name, AssetSource* source = nullptr);

    /// The time of the last key or event.
    float LastTime() const;

    std::string name;
    float length = 0;  ///< In seconds.
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< Sorted by time.
};

}  // namespace Platform
