#include "platform/tween/ease.h"

#include <array>
#include <utility>

#include "platform/core/math.h"

namespace Platform {

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

float BounceOut(float t) {
    const auto hop = [t](float middle, float lowest) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + lowest;
    };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// A swing that starts at 1 and dies away; `t` runs away from that start, forwards or backwards.
float Swing(float t, float amplitude, float period) {
    const float shift = amplitude < 1 ? period / 4 : period / (2 * kPi) * std::asin(1 / amplitude);
    return -std::max(amplitude, 1.f) * std::exp2(-10 * std::abs(t)) * std::sin((t - shift) * 2 * kPi / period);
}

/// Unlike the other families, its Out form is not the mirror of its In form once the amplitude exceeds 1.
float Elastic(Form form, float t, float amplitude, float period) {
    if (t == 0 || t == 1) return t;
    if (period == 0) period = form == Form::InOut ? 0.45f : 0.3f;
    if (form == Form::In) return Swing(t - 1, amplitude, period);
    if (form == Form::Out) return 1 - Swing(t, amplitude, period);
    const float half = Swing(2 * t - 1, amplitude, period) / 2;
    return t < 0.5f ? half : 1 - half;
}

template <Family family>
float In(float t, float overshoot) {
    if constexpr (family == Family::Sine) {
        return 1 - std::cos(t * kPi / 2);
    } else if constexpr (family == Family::Cubic) {
        return t * t * t;
    } else if constexpr (family == Family::Quart) {
        return t * t * t * t;
    } else if constexpr (family == Family::Quint) {
        return t * t * t * t * t;
    } else if constexpr (family == Family::Expo) {
        return t == 0 ? 0 : std::exp2(10 * (t - 1));
    } else if constexpr (family == Family::Circ) {
        return 1 - std::sqrt(std::max(1 - t * t, 0.f));
    } else if constexpr (family == Family::Back) {
        return t * t * ((overshoot + 1) * t - overshoot);
    } else if constexpr (family == Family::Bounce) {
        return 1 - BounceOut(1 - t);
    } else {
        return t * t;
    }
}

template <int index>
float Curve(float t, float overshoot, float period) {
    if constexpr (index == 0) {
        return t;
    } else {
        constexpr auto family = static_cast<Family>((index - 1) / 3);
        constexpr auto form = static_cast<Form>((index - 1) % 3);
        if constexpr (family == Family::Elastic) {
            return Elastic(form, t, overshoot, period);
        } else if constexpr (form == Form::In) {
            return In<family>(t, overshoot);
        } else if constexpr (form == Form::Out) {
            return 1 - In<family>(1 - t, overshoot);
        } else {
            // Each half is squeezed to half the height, so it must overshoot more to look the same.
            overshoot *= 1.525f;
            return t < 0.5f ? In<family>(2 * t, overshoot) / 2 : 1 - In<family>(2 - 2 * t, overshoot) / 2;
        }
    }
}

/// One function for each curve, called through this table. Tweens of many curves run side by side, and each curve's
/// own branches then stay predictable.
constexpr auto kCurves = []<int... index>(std::integer_sequence<int, index...>) { return std::array{&Curve<index>...}; }
(std::make_integer_sequence<int, static_cast<int>(Ease::BounceInOut) + 1>());

}  // namespace

float Eased(Ease ease, float t, float overshoot, float period) {
    const auto index = static_cast<size_t>(ease);
    return kCurves[index < kCurves.size() ? index : static_cast<size_t>(Ease::QuadOut)](t, overshoot, period);
}

}  // namespace Platform
