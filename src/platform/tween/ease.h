#pragma once

namespace Platform {

// clang-format off
/// How progress speeds up and slows down. Each family has its three forms in this order, and content uses the numbers.
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `t` from 0 to 1. `overshoot` is that of the Back curves and the amplitude of the Elastic
/// ones, whose `period` is a fraction of the whole; 0 picks the usual one. An unknown curve is `QuadOut`.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace Platform
