/*
 * Derives a bullet's design-space direction from `moveDir` on each call, so it can't go stale, and
 * turns bullet artwork at random.
 */
#include "fishing/table/objects/bullet_node.h"

#include "fishing/table/space/position.h"
#include "platform/core/random.h"

namespace Fish {

Vec2 BulletNode::dir() const { return Position::View2Design(moveDir); }

void BulletRandomRotate::OnStart() { Node()->SetLocalEulerAngles({0, 0, Platform::Random::Range(0, 360)}); }

}  // namespace Fish
