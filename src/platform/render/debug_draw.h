#pragma once

#include "platform/core/delegate.h"
#include "platform/core/math.h"

/// Outlines in world space that show what is otherwise invisible. They last for one frame, and the main camera draws
/// them over its picture. While the service is off, which it is at first, they cost nothing.
namespace Platform::DebugDraw {

void SetEnabled(bool enabled);
bool IsEnabled();

/// Raised before each frame is drawn while the service is on: the moment to add outlines.
Chain<>& Collecting();

void Line(Vec3 from, Vec3 to, Color color);
/// In the XY plane.
void Circle(Vec3 center, float radius, Color color);
void Sphere(Vec3 center, float radius, Color color);
void Box(Vec3 center, Vec3 size, Color color, const Mat4& localToWorld = Mat4(1));

/// Draws the outlines with the view in effect, and forgets them. For the drawing stage.
void Render();
void Discard();

}  // namespace Platform::DebugDraw
