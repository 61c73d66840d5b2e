#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Fish::Utils {

void Clamp(Platform::Vec2& v, Platform::Vec2 min, Platform::Vec2 max);

inline float DistanceSquared(Platform::Vec2 pt1, Platform::Vec2 pt2) { return Platform::SquaredLength(pt1 - pt2); }

/// Turns `v` about `pt`, counter-clockwise. The angle is in radians.
void Rotate(Platform::Vec2& v, Platform::Vec2 pt, float angle);

/// Where the segments a-b and c-d meet. Touching counts; parallel segments never meet.
bool GetIntersectPoint(Platform::Vec2 a, Platform::Vec2 b, Platform::Vec2 c, Platform::Vec2 d, Platform::Vec2& pt);

/// Where the segment a-b, whose unit direction is `dir1`, enters the circle. It must get as far as the centre.
bool GetIntersectPoint(Platform::Vec2 a, Platform::Vec2 b, Platform::Vec2 dir1, Platform::Vec2 center, float radius,
                       Platform::Vec2& pt);

/// Appends `segments` + 1 points of the curve, both ends included. Their z goes evenly from one end's to the other's.
void GetCubicBezierVertices(Platform::Vec3 origin, Platform::Vec2 control1, Platform::Vec2 control2,
                            Platform::Vec3 destination, int segments, std::vector<Platform::Vec3>& path);

}  // namespace Fish::Utils
