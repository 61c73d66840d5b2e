#pragma once

#include "platform/tween/ease.h"

namespace Fish {

namespace EaseType {

using enum Platform::Ease;
inline constexpr Platform::Ease Custom{31};  ///< The same curve as `QuadOut`.

}  // namespace EaseType

namespace EaseManager {

/// The eased progress at `time` of `duration`; 1 when there is no duration. A `period` of 0 picks the usual one.
inline float Evaluate(Platform::Ease easeType, float time, float duration, float overshootOrAmplitude, float period) {
    return duration <= 0 ? 1 : Platform::Eased(easeType, time / duration, overshootOrAmplitude, period / duration);
}

}  // namespace EaseManager
}  // namespace Fish
