#pragma once

#include <optional>
#include <string_view>

#include "boot/startup/game_quality_util.h"

namespace Halmora {

/// The level of a model that is weaker than its numbers suggest.
std::optional<DeviceLevel> LevelOfModel(std::string_view model);
/// The level of a known graphics processor.
std::optional<DeviceLevel> LevelOfGraphics(std::string_view name);

}  // namespace Halmora
