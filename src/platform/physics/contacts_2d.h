#pragma once

#include <map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/collider_2d.h"

namespace Platform {

/// Collects contacts while the world steps, when nothing may change, and tells the handlers afterwards.
class Contacts2D final : public b2ContactListener {
public:
    /// While it is set, fixtures are being replaced: a contact that ends then and begins again has lasted all along.
    bool isRebuilding = false;

    void Deliver();

private:
    struct Notice {
        bool begins;
        bool isOfRebuilding;
        Ref<Collider2D> first, second;
        Vec2 point, normal;
    };

    void BeginContact(b2Contact* contact) override { Count(*contact, 1); }
    void EndContact(b2Contact* contact) override { Count(*contact, -1); }
    void Count(b2Contact& contact, int change);

    /// A collider is several fixtures, but touches another only once.
    std::map<std::pair<Collider2D*, Collider2D*>, int> touching;
    std::vector<Notice> notices;
};

}  // namespace Platform
