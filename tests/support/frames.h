#pragma once

#include <functional>

/// Frames on a stepped clock.
namespace Testing {

inline constexpr double kFrameSeconds = 0.02;

/// Each lasts `kFrameSeconds`, so each has exactly one fixed step.
void RunFrames(int count = 1);
void RunSeconds(double seconds);

/// Runs frames until the condition holds, for work on other threads: the game's clock then keeps pace with the
/// machine's. False when it still does not hold after that many real seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double realSeconds = 30);

}  // namespace Testing
