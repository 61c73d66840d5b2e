/*
 * Turns a collider's outline into Box2D fixtures on a given body. Points go from the object's
 * space through the world into the body's space, so the object's scale and rotation are built into
 * the shapes. A circle becomes one fixture, a line one for each segment, and an area one for each
 * triangle it is cut into.
 */
#include "platform/physics/fixtures_2d.h"

#include <array>

#include "platform/scene/scene_object.h"

namespace Platform {

namespace {

using Triangle = std::array<b2Vec2, 3>;

/// Twice the area, positive when the corners run counter-clockwise.
float Turn(b2Vec2 a, b2Vec2 b, b2Vec2 c) { return b2Cross(b - a, c - a); }

// A corner can be cut off when it does not bend inwards and no other corner lies in or on its
// triangle. A straight corner passes as well; its flat triangle is dropped later by `IsUsable`.
bool IsEar(const Triangle& ear, const std::vector<b2Vec2>& corners) {
    const auto liesInside = [&](b2Vec2 p) {
        if (std::ranges::count(ear, p) != 0) return false;
        return Turn(ear[0], ear[1], p) >= 0 && Turn(ear[1], ear[2], p) >= 0 && Turn(ear[2], ear[0], p) >= 0;
    };
    return Turn(ear[0], ear[1], ear[2]) >= 0 && std::ranges::none_of(corners, liesInside);
}

// Cuts off one ear after another until fewer than three corners remain or none can be cut. A
// square loses two corners and gives two triangles.
std::vector<Triangle> CutIntoTriangles(std::vector<b2Vec2> corners) {
    float area = 0;
    for (size_t index = 2; index < corners.size(); ++index)
        area += Turn(corners[0], corners[index - 1], corners[index]);
    // The ear test expects counter-clockwise corners. A mirrored object turns their order round,
    // so it is settled here from the sign of the area.
    if (area < 0) std::ranges::reverse(corners);

    std::vector<Triangle> triangles;
    for (size_t tip = 0; corners.size() >= 3 && tip < corners.size(); ++tip) {
        const size_t count = corners.size();
        const Triangle ear{corners[(tip + count - 1) % count], corners[tip], corners[(tip + 1) % count]};
        if (!IsEar(ear, corners)) continue;
        triangles.push_back(ear);
        corners.erase(corners.begin() + static_cast<ptrdiff_t>(tip));
        // The loop's increment wraps this to 0, and the search starts again with the remaining
        // corners.
        tip = SIZE_MAX;
    }
    return triangles;
}

bool AreApart(b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) > b2_linearSlop; }

bool IsUsable(const Triangle& t) {
    return AreApart(t[0], t[1]) && AreApart(t[1], t[2]) && AreApart(t[2], t[0]) && Turn(t[0], t[1], t[2]) > 1e-5f;
}

}  // namespace

std::vector<b2Fixture*> CreateFixtures(b2Body& body, Collider2D& collider, bool hitsBodies) {
    const Ref<SceneObject> node = collider.Node();
    const Collider2D::Outline outline = collider.GetOutline();
    std::vector<b2Vec2> points;
    for (const Vec2& point : outline.points) {
        // The body must already be in its place, since the points are fixed relative to it.
        points.push_back(body.GetLocalPoint(ToMetres(node->ToWorld({point, 0}))));
        // A point that is not finite leaves the collider without any fixtures.
        if (!points.back().IsValid()) return {};
    }

    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    definition.isSensor = collider.isTrigger;
    definition.friction = std::max(collider.friction, 0.f);
    definition.restitution = collider.bounciness;
    // In metres per second: impacts slower than 30 pixels per second do not bounce.
    definition.restitutionThreshold = 0.3f;
    // Fixtures that share a negative group never collide. Two bodies that both have
    // `hitsOtherBodies` off pass through each other, but either still meets static shapes and
    // bodies that have it on.
    definition.filter.groupIndex = hitsBodies ? 0 : -1;

    std::vector<b2Fixture*> fixtures;
    const auto add = [&](const b2Shape& shape) {
        definition.shape = &shape;
        fixtures.push_back(body.CreateFixture(&definition));
    };
    if (outline.form == Collider2D::Form::Circle) {
        const Vec3 scale = glm::abs(node->WorldScale());
        b2CircleShape circle;
        circle.m_p = points.front();
        // A circle cannot be stretched, so the larger scale counts: a radius of 50 at a scale of
        // (2, 1) becomes 1 metre.
        circle.m_radius = std::abs(outline.radius) * std::max(scale.x, scale.y) / kPixelsPerMetre;
        add(circle);
    } else if (outline.form == Collider2D::Form::Line) {
        for (size_t index = 1; index < points.size(); ++index) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[index - 1], points[index]);
            if (AreApart(points[index - 1], points[index])) add(edge);
        }
    } else {
        for (const Triangle& triangle : CutIntoTriangles(points)) {
            if (!IsUsable(triangle)) continue;
            b2PolygonShape polygon;
            polygon.Set(triangle.data(), 3);
            add(polygon);
        }
    }
    return fixtures;
}

}  // namespace Platform
