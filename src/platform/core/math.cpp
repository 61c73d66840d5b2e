/*
 * Does the arithmetic for boxes, wrapping, easing and rotations. The functions keep no state;
 * SmoothDamp's velocity lives with the caller. Angles come and go in degrees and are radians only
 * inside. The rotation builders lean on Normalized, which turns a near-zero vector into exact
 * zero, so a comparison with Vec3() finds the degenerate cases.
 */
#include "platform/core/math.h"

#include <limits>

namespace Platform {

namespace {

// The helper axis changes when the vector is nearly vertical, since a cross product with an almost
// parallel axis would vanish.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

// Each scaled column is half an edge of the transformed box, and absolute values add up to the
// farthest corner. Extents of 1 turned by 45 degrees about z reach 0.707 + 0.707 = 1.414 along x.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * extents[axis]);
    return {MapPoint(matrix, center), reach};
}

// Wrapping -90 by 360 gives 270, and 725 gives 725 - 2 * 360 = 5. A tiny negative value plus the
// length can round to the length itself, which is outside the range, so it becomes 0.
float Wrap(float value, float length) {
    if (value >= 0 && value < length) return value;
    // Angles from -180 on lie at most one length below, which needs no division.
    if (value < 0 && value >= -length) return value + length < length ? value + length : 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float next = (offset + drift) * decay;
    // Opposite signs mean the step crossed the target, so it stops there with no velocity left.
    const bool overshoots = next * offset < 0;
    velocity = overshoots ? 0 : (velocity - frequency * drift) * decay;
    return overshoots ? target : target + next;
}

bool Approximately(float a, float b) {
    // The tolerance is relative: about 0.001 at 1000. The tiny floor lets 0 equal 0 under the
    // strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // A turn in the plane, which flat scenes make every frame.
    if (degrees.x == 0 && degrees.y == 0) return {std::cos(radians.z * 0.5f), 0, 0, std::sin(radians.z * 0.5f)};
    const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

// Works in doubles because the test for straight up or down depends on differences close to the
// precision of a float near 1.
Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = -m[2][1];
    // Looking straight up or down, y and z turn about one axis, and y takes all of the turn.
    const glm::dvec3 radians =
        std::abs(sinX) < 0.9999999
            ? glm::dvec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
            : glm::dvec3(std::asin(Clamp(sinX, -1, 1)), std::atan2(-m[0][2], m[0][0]), 0);
    const Vec3 degrees(glm::degrees(radians));
    // Noise just below zero would otherwise wrap to almost 360.
    const auto tidy = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Wrap(angle, 360); };
    return {tidy(degrees.x), tidy(degrees.y), tidy(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is parallel to `forward` or zero, so it cannot fix the roll.
    if (x == Vec3()) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 axis = Normalized(glm::cross(start, Normalized(to)));
    // Parallel and opposite vectors both have a zero cross product. Opposite ones still need a
    // half turn, for which any perpendicular axis serves.
    return AngleAxis(AngleBetween(from, to), axis == Vec3() ? AnyPerpendicular(start) : axis);
}

// Scaling the rotated axes column by column equals multiplying by a scale matrix on the right, so
// the scale acts along the object's own axes.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Platform
