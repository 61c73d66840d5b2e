#pragma once

#include "platform/core/math.h"

namespace Platform {

/// Where content sits in a rectangle that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that goes to the left of the content (x) and above it (y).
inline Vec2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

}  // namespace Platform
