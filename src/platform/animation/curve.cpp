#include "platform/animation/curve.h"

namespace Platform {
namespace {

/// The slope at a key, from those of the stretches beside it. The harmonic mean never lets a stretch overshoot.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

/// `key(i)` gives the time and the value of key i; `index` is the last key at or before the time, or else the first.
template <class Key>
float Interpolate(Key key, size_t count, size_t index, float time, Interpolation interpolation) {
    const Vec2 from = key(index);
    if (index + 1 == count || time <= from.x || interpolation == Interpolation::Step) return from.y;
    const Vec2 to = key(index + 1);
    const float span = to.x - from.x;
    const float t = InverseLerp(from.x, to.x, time);
    if (interpolation == Interpolation::Linear) return LerpUnclamped(from.y, to.y, t);

    const auto slope = [](Vec2 a, Vec2 b) { return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0; };
    const float leaving = index > 0 ? SlopeBetween(slope(key(index - 1), from), slope(from, to)) : 0;
    const float arriving = index + 2 < count ? SlopeBetween(slope(from, to), slope(to, key(index + 2))) : 0;
    return LerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

float Wrapped(float time, float first, float last, CurveWrap wrap) {
    const float span = last - first;
    if (wrap == CurveWrap::Clamp || span <= 0) return time;
    if (wrap == CurveWrap::Loop) return first + Wrap(time - first, span);
    return last - std::abs(Wrap(time - first, 2 * span) - span);
}

}  // namespace

Vec4 SampleKeys(const std::vector<Keyframe<Vec4>>& keys, float time, Interpolation interpolation) {
    Vec4 sample(0);
    if (keys.empty()) return sample;
    const size_t index = KeyIndexAt(keys, time);
    for (int axis = 0; axis < 4; ++axis) {
        const auto key = [&](size_t i) { return Vec2(keys[i].time, keys[i].value[axis]); };
        sample[axis] = Interpolate(key, keys.size(), index, time, interpolation);
    }
    return sample;
}

float AnimationCurve::Evaluate(float time, float fallback) const {
    if (keys.empty()) return fallback;
    time = Wrapped(time, keys.front().x, keys.back().x, wrap);
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].x <= time) ++index;
    return Interpolate([&](size_t i) { return keys[i]; }, keys.size(), index, time, interpolation);
}

}  // namespace Platform
