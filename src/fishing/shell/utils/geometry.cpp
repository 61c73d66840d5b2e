/*
 * Works out plane geometry: clamping and turning points, crossing segments with each other and
 * with a circle, and sampling a curve. Both intersection tests leave `pt` alone when they return
 * false.
 */
#include "fishing/shell/utils.h"

namespace Fish {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsShare(float value) { return value >= 0 && value <= 1; }

}  // namespace

void Utils::Clamp(Vec2& v, Vec2 min, Vec2 max) {
    v = {Platform::Clamp(v.x, min.x, max.x), Platform::Clamp(v.y, min.y, max.y)};
}

void Utils::Rotate(Vec2& v, Vec2 pt, float angle) {
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    const Vec2 arm = v - pt;
    v = pt + Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
}

bool Utils::GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& pt) {
    // This is also 0 for a segment without length.
    const float denominator = Cross(b - a, d - c);
    if (denominator == 0) return false;

    // For a (0, 0), b (4, 0), c (1, -1) and d (1, 1) the denominator is 8 and the shares are 0.25
    // and 0.5, so `pt` is (1, 0).
    const float alongAB = Cross(d - c, a - c) / denominator;
    const float alongCD = Cross(b - a, a - c) / denominator;
    if (!IsShare(alongAB) || !IsShare(alongCD)) return false;
    pt = a + (b - a) * alongAB;
    return true;
}

// `dir1` must have length 1. The segment has to cross the diameter at right angles to `dir1`; from
// there the point steps back to the rim. With radius 5 about the origin, `dir1` (1, 0) and a
// segment along y = 3, it goes from (0, 3) back by 4 to (-4, 3).
bool Utils::GetIntersectPoint(Vec2 a, Vec2 b, Vec2 dir1, Vec2 center, float radius, Vec2& pt) {
    const Vec2 across = Vec2(dir1.y, -dir1.x) * radius;
    Vec2 nearest;
    if (!GetIntersectPoint(a, b, center + across, center - across, nearest)) return false;
    pt = nearest - dir1 * std::sqrt(std::max(radius * radius - DistanceSquared(center, nearest), 0.f));
    return true;
}

void Utils::GetCubicBezierVertices(Vec3 origin, Vec2 control1, Vec2 control2, Vec3 destination, int segments,
                                   std::vector<Vec3>& path) {
    const float count = static_cast<float>(segments);
    // `t` is summed, not divided: every client must round alike to arrive at the same vertices.
    float t = 0;
    for (int i = 0; i < segments; ++i, t += 1 / count) {
        const float u = 1 - t;
        const Vec2 point = u * u * u * Vec2(origin) + 3 * u * u * t * control1 + 3 * u * t * t * control2 +
                           t * t * t * Vec2(destination);
        path.emplace_back(point, Platform::Lerp(origin.z, destination.z, static_cast<float>(i) / count));
    }
    // Added exactly, as the loop stops one sample short and `t` carries rounding.
    path.push_back(destination);
}

}  // namespace Fish
