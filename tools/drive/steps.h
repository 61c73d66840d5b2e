#pragma once

#include <string>
#include <string_view>

namespace Drive {

class Driver;

enum class Effect {
    Passing,
    OutlastsRestart,  ///< The step describes the device or the journey, so it is followed again after a restart.
};

/// Follows one step. Throws, saying why, when it fails or is no step.
Effect Follow(Driver& driver, std::string_view step);

std::string StepsHelp();

}  // namespace Drive
