#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace MeshFx::Effects {

inline constexpr float kWeldDistanceSquared = 1e-10f;

/// For each position, the number of its group. A position joins the earliest group whose *first* member is close
/// enough, and otherwise starts the next group.
std::vector<uint32_t> Weld(std::span<const Platform::Vec3> positions);

}  // namespace MeshFx::Effects
