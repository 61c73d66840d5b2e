#pragma once

#include <cstdint>

#include "platform/core/math.h"

/// Game randomness: shared, seedable, safe on any thread, and no good for secrets.
namespace Platform::Random {

void Seed(uint64_t seed);

/// From `min` up to but not including `max`; `min` when the two are equal.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
inline float Fraction() { return Range(0.f, 1.f); }

Vec3 OnUnitSphere();
Vec3 InsideUnitSphere();

}  // namespace Platform::Random
