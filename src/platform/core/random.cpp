/*
 * Draws random values from one shared atomic counter, which each draw advances and then scrambles
 * into 32 bits.
 */
#include "platform/core/random.h"

#include <atomic>
#include <random>

namespace Platform::Random {

namespace {

std::atomic<uint64_t>& State() {
    static std::atomic<uint64_t> state = uint64_t{std::random_device()()} << 32 | std::random_device()();
    return state;
}

/// SplitMix64: its state is one counter, so threads share it without a lock.
uint32_t Next() {
    uint64_t bits = State().fetch_add(0x9e3779b97f4a7c15, std::memory_order_relaxed);
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

}  // namespace

void Seed(uint64_t seed) { State() = seed; }

int Range(int min, int max) {
    // The span of two ints can exceed an int, hence 64 bits. The product's upper half scales the
    // draw: for a span of 10, a draw of 2^31 gives 5. A negative span counts down from min.
    const int64_t span = int64_t{max} - min;
    const auto offset = static_cast<int64_t>(static_cast<uint64_t>(std::abs(span)) * Next() >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Range(float min, float max) {
    // A float holds each 24-bit integer exactly, and the largest one divides to exactly 1, so max
    // can be reached.
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec3 OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

// Volume grows with the cube of the radius, so the cube root keeps points from crowding the
// centre.
Vec3 InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Fraction()); }

}  // namespace Platform::Random
