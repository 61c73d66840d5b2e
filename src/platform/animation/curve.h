#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

/// How a value gets from one key to the next.
enum class Interpolation {
    Linear,
    Smooth,  ///< Without a corner, at rest on the first and the last key, and never beyond either neighbour.
    Step,    ///< It keeps a key's value until the next key.
};

/// What a curve gives outside its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

/// The last key at or before `time`, or else the first. `keys` is not empty, and is sorted by time.
template <class T>
size_t KeyIndexAt(const std::vector<Keyframe<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    return next == keys.begin() ? 0 : next - keys.begin() - 1;
}

/// The value of sorted keys at a time, held beyond both ends. Without keys it is zero.
Vec4 SampleKeys(const std::vector<Keyframe<Vec4>>& keys, float time, Interpolation interpolation);

/// A number that changes over time. In a template: `{"keys": [[0, 0], [1, 1]], "interpolation": "Smooth"}`.
struct AnimationCurve {
    /// Without keys it is `fallback`.
    float Evaluate(float time, float fallback = 0) const;

    std::vector<Vec2> keys;  ///< Each a time and a value, sorted by time.
    Interpolation interpolation = Interpolation::Linear;
    CurveWrap wrap = CurveWrap::Clamp;
};

}  // namespace Platform
