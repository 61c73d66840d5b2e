#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace Platform {

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or the name of a basic colour, such as "red", in either case.
std::optional<Color> TryParseColor(std::string_view text);

}  // namespace Platform
