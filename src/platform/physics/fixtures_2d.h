#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/collider_2d.h"

namespace Platform {

/// Box2D is tuned for things about a metre in size.
inline constexpr float kPixelsPerMetre = 100;

inline b2Vec2 ToMetres(Vec2 pixels) { return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre}; }
inline Vec2 ToPixels(b2Vec2 metres) { return Vec2(metres.x, metres.y) * kPixelsPerMetre; }

/// Gives the body the collider's shape, as it now lies in the world. Pieces too small for Box2D are left out.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, Collider2D& collider, bool hitsBodies);

}  // namespace Platform
