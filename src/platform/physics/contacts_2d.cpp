/*
 * Turns Box2D's contacts between fixtures into notices between colliders. `Count` runs while Box2D
 * is stepping or fixtures are being destroyed, and only records; `Deliver` later tells the
 * handlers on both sides.
 */
#include "platform/physics/contacts_2d.h"

#include "platform/physics/fixtures_2d.h"
#include "platform/physics/handlers.h"

namespace Platform {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

void Tell(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool begins, Vec2 point, Vec2 normal) {
    if (!self || !other) return;
    const bool isTrigger = self->isTrigger || other->isTrigger;
    const Collision2D collision{other, other->Node(), point, normal};
    TellHandlers<ContactHandler2D>(*self, [&](ContactHandler2D& handler) {
        if (isTrigger && begins) handler.OnTriggerBegin2D(other);
        if (!isTrigger && begins) handler.OnContactBegin2D(collision);
        if (!isTrigger && !begins) handler.OnContactEnd2D(collision);
    });
}

}  // namespace

// Only the first fixture contact of a pair begins a touch, and only the last one ends it. For a
// box of two triangles the count may go 1, 2, 1, 0, which gives one begin and one end.
void Contacts2D::Count(b2Contact& contact, int change) {
    Collider2D* first = ColliderOf(contact.GetFixtureA());
    Collider2D* second = ColliderOf(contact.GetFixtureB());
    // Ordered, so that the pair has one key whichever fixture Box2D names first.
    const std::pair<Collider2D*, Collider2D*> pair = std::minmax(first, second, std::less<>());
    const int count = touching[pair] += change;
    if (count == 0) touching.erase(pair);
    if (count != (change > 0 ? 1 : 0)) return;

    const auto isFalseEnd = [&](const Notice& earlier) {
        return earlier.isOfRebuilding && ((earlier.first == first && earlier.second == second) ||
                                          (earlier.first == second && earlier.second == first));
    };
    // The end noted during rebuilding is dropped together with this begin, so the handlers hear of
    // neither.
    if (change > 0 && std::erase_if(notices, isFalseEnd) > 0) return;

    Notice& notice = notices.emplace_back(Notice{change > 0, isRebuilding, first, second});
    if (contact.GetManifold()->pointCount == 0) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    notice.point = ToPixels(manifold.points[0]);
    notice.normal = {manifold.normal.x, manifold.normal.y};
}

void Contacts2D::Deliver() {
    // The list is emptied first, as handlers may disable colliders and so add notices, which wait
    // for the next delivery.
    for (const Notice& notice : std::exchange(notices, {})) {
        // Box2D's normal points from the first fixture to the second, so it is reversed for the
        // first side.
        Tell(notice.first, notice.second, notice.begins, notice.point, -notice.normal);
        Tell(notice.second, notice.first, notice.begins, notice.point, notice.normal);
    }
}

}  // namespace Platform
