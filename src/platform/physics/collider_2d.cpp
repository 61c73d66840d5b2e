/*
 * Gives the box, edge and polygon shapes their outlines in the object's own space, and tests
 * points against an outline. Enabling and disabling a collider enters it into the 2D simulation
 * and takes it out.
 */
#include "platform/physics/collider_2d.h"

#include "platform/physics/world_2d.h"
#include "platform/scene/scene_object.h"

namespace Platform {

namespace {

std::vector<Vec2> Shifted(std::vector<Vec2> points, Vec2 offset) {
    for (Vec2& point : points) point += offset;
    return points;
}

/// A ray from a point inside crosses the sides an odd number of times.
bool Surrounds(const std::vector<Vec2>& corners, Vec2 point) {
    bool isInside = false;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vec2 a = corners[index];
        const Vec2 b = corners[(index + 1) % corners.size()];
        // Skips sides that do not cross the point's height. Level sides are among them, so the
        // division below is never by zero.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        // In a square from (0, 0) to (2, 2), the point (1, 1) has only the right side's crossing,
        // at x = 2, beyond it. One flip means inside.
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) isInside = !isInside;
    }
    return isInside;
}

}  // namespace

bool Collider2D::Contains(Vec2 worldPoint) const {
    const Vec2 point = Node()->ToLocal({worldPoint, Node()->Position().z});
    const Outline outline = GetOutline();
    if (outline.form == Form::Circle) return glm::distance(point, outline.points.front()) <= outline.radius;
    return outline.form == Form::Area && Surrounds(outline.points, point);
}

void Collider2D::OnEnable() { World2D::Add(*this); }
void Collider2D::OnDisable() { World2D::Remove(*this); }

Collider2D::Outline BoxCollider2D::GetOutline() const {
    const Vec2 half = size / 2.f;
    return {Form::Area, Shifted({-half, {half.x, -half.y}, half, {-half.x, half.y}}, offset)};
}

Collider2D::Outline EdgeCollider2D::GetOutline() const { return {Form::Line, Shifted(points, offset)}; }
Collider2D::Outline PolygonCollider2D::GetOutline() const { return {Form::Area, Shifted(points, offset)}; }

}  // namespace Platform
