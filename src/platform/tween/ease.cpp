#include "platform/tween/ease.h"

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

float In(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return t == 0 ? 0 : std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(std::max(1 - t * t, 0.f));
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
        default: return t * t;
    }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot, float period) {
    if (ease == Ease::Linear) return t;
    if (ease < Ease::Linear || ease > Ease::BounceInOut) ease = Ease::QuadOut;
    const auto family = static_cast<Family>((static_cast<int>(ease) - 1) / 3);
    const auto form = static_cast<Form>((static_cast<int>(ease) - 1) % 3);

    if (family == Family::Elastic) return Elastic(form, t, overshoot, period);
    if (form == Form::In) return In(family, t, overshoot);
    if (form == Form::Out) return 1 - In(family, 1 - t, overshoot);
    // Each half is squeezed to half the height, so it must overshoot more to look the same.
    overshoot *= 1.525f;
    return t < 0.5f ? In(family, 2 * t, overshoot) / 2 : 1 - In(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace Platform
