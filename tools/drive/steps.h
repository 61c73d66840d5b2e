#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace Drive {

class Driver;

enum class Effect {
    Passing,
    OutlastsRestart,  ///< The step describes the device or the journey, so it is followed again after a restart.
};

/// Follows one step. Throws, saying why, when it fails or is no step.
Effect Follow(Driver& driver, std::string_view step);

std::string StepsHelp();

/// Presses a finger at one pixel, moves it in that many frames to the other, and lifts it there, a frame for each.
void Touch(Driver& driver, Platform::Vec2 from, Platform::Vec2 to, int moves);

}  // namespace Drive
