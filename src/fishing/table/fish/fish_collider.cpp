/*
 * Tests points and beams against boxes and circles on a fish. Each shape takes its world size from
 * the object's scale in OnCreate, which must run before the first test, and afterwards reads only
 * the position, and for a box the rotation, afresh. Cheap comparisons of squared distances come
 * before the costlier ones. A perspective circle is compared in viewport units, for which it needs
 * the cameras found at creation.
 */
#include "fishing/table/fish/fish_collider.h"

#include "fishing/shell/utils.h"

namespace Fish {

using namespace Platform;

void FishCollider::OnAttach() {
    if (!cachedTrans) cachedTrans = Node();
}

void FishColliderBox::OnCreate() {
    // Artwork is often mirrored, which does not turn its box inside out.
    const Vec3 half = glm::abs(cachedTrans->WorldScale() * size * 0.5f);
    sx = half.x;
    sy = half.y;
    sz = half.z;

    const float shortest = std::min({sx, sy, sz});
    sqrDistMaxXY = sx * sx + sy * sy;
    // The depth counts as well, since a tilted box can show its depth in the plane.
    sqrDistMax = sqrDistMaxXY + sz * sz;
    sqrDistMin = 2 * shortest * shortest;
}

bool FishColliderBox::CheckCollision(Vec3 ptWorld) const {
    const Vec2 offset = ptWorld - cachedTrans->Position();
    const float sqrDist = SquaredLength(offset);
    if (sqrDist > sqrDistMax) return false;
    if (sqrDist <= sqrDistMin) return true;

    // The conjugate of a unit rotation is its inverse, so the offset is expressed along the box's
    // own axes. For a box turned by 90 degrees, the offset (0, 2) becomes (2, 0) and is compared
    // with sx.
    const Vec3 local = glm::abs(glm::conjugate(cachedTrans->Rotation()) * Vec3(offset, 0));
    // A box without depth skips the last comparison, because no absolute value is below 0.
    return local.x < sx && local.y < sy && (sz <= 0 || local.z < sz);
}

bool FishColliderBox::CheckCollision(Vec2 ptA, Vec2 ptB, float width) const {
    const Vec2 center = cachedTrans->Position();
    const Vec2 direction = Normalized(ptB - ptA);
    const float pastA = glm::dot(center - ptA, direction);
    const float pastB = glm::dot(center - ptB, direction);
    // By Pythagoras. With A (0, 0), B (10, 0) and the centre at (4, 3), pastA is 4, pastB is -6
    // and this is 25 - 16 = 9. The differing signs put the centre between the ends.
    const float sqrDistToLine = SquaredLength(center - ptA) - pastA * pastA;
    return sqrDistToLine < width * width + sqrDistMaxXY && Sign(pastA) != Sign(pastB);
}

void FishColliderCircle::OnCreate() {
    scaledRadius = std::abs(radius * cachedTrans->WorldScale().x);
    sqrRadius = scaledRadius * scaledRadius;
    mainCamera = Camera::Main();
    // A flat circle needs no perspective camera, so its search is skipped.
    if (!perspective) return;

    const int layer = Layers::Number("Perspective");
    const std::vector<Ref<Camera>> cameras = Camera::All();
    const auto found = std::ranges::find(cameras, layer, [](const Ref<Camera>& one) { return one->Node()->Layer(); });
    if (found != cameras.end()) perspectiveCamera = *found;
}

bool FishColliderCircle::CheckCollision(Vec3 ptWorld) const {
    if (perspective && perspectiveCamera && mainCamera) return CoversOnScreen(ptWorld);
    return Utils::DistanceSquared(cachedTrans->Position(), ptWorld) <= sqrRadius;
}

bool FishColliderCircle::CoversOnScreen(Vec2 ptWorld) const {
    const Vec3 position = cachedTrans->Position();
    const Vec3 center = perspectiveCamera->WorldToViewportPoint(position);
    // Behind the camera the projection would be mirrored, so nothing there is hit.
    if (center.z <= 0) return false;

    // A rim point along the camera's right axis differs from the centre only in viewport x, which
    // gives the radius as seen on the screen.
    const Vec3 rim = position + perspectiveCamera->Node()->Right() * scaledRadius;
    const float reach = perspectiveCamera->WorldToViewportPoint(rim).x - center.x;
    const Vec2 halfView = mainCamera->orthographicSize * Vec2(mainCamera->Aspect(), 1);
    // Maps the world origin to (0.5, 0.5). With a half view of (10, 5) the point (10, 5) becomes
    // (1, 1).
    return Utils::DistanceSquared(center, (ptWorld + halfView) / (2.f * halfView)) <= reach * reach;
}

bool FishColliderCircle::CheckCollision(Vec2 ptA, Vec2 ptB, float /*width*/) const {
    Vec3 center = cachedTrans->Position();
    // Stretches viewport units from 0..1 to -1..1, so 0.75 becomes 0.5.
    if (perspective && perspectiveCamera) center = 2.f * perspectiveCamera->WorldToViewportPoint(center) - 1.f;
    Vec2 entry;
    return Utils::GetIntersectPoint(ptA, ptB, Normalized(ptB - ptA), center, scaledRadius, entry);
}

}  // namespace Fish
