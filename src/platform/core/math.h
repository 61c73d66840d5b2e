#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x to the right, y up, z forward, away from the viewer. Angles are in degrees.
namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight(1, 0, 0);
inline const Vec3 kUp(0, 1, 0);
inline const Vec3 kForward(0, 0, 1);

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
    void Encapsulate(Vec3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Unlike `std::clamp`, this allows `min > max`, where `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// The sign of 0 is +1.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return Color::FromVec4(LerpUnclamped(from.ToVec4(), to.ToVec4(), t));
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The value wrapped into [0, length).
float Wrap(float value, float length);
/// Eases towards the target like a critically damped spring; `velocity` is carried from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Equal but for rounding.
bool Approximately(float a, float b);

/// A vector of (nearly) zero length gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
float SquaredLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}
/// In [0, 180]; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z onto `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

struct PlaneTurn {
    float cosine;
    float sine;
};
/// A turn about z alone, as the terms of `glm::mat3_cast` that it leaves. Flat scenes turn so every frame.
inline PlaneTurn TurnAboutZ(Quat rotation) {
    return {1 - 2 * (rotation.z * rotation.z), 2 * (rotation.w * rotation.z)};
}

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
/// The same as the first three rows of `matrix * Vec4(point, 1)`, summed in the same order.
inline Vec3 MapPoint(const Mat4& matrix, Vec3 point) {
    return (Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y) + (Vec3(matrix[2]) * point.z + Vec3(matrix[3]));
}
inline Vec3 MapVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace Platform
