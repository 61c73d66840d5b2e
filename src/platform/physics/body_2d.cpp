/*
 * Keeps a body in the 2D simulation while it is enabled, and turns relative forces into world
 * axes.
 */
#include "platform/physics/body_2d.h"

#include "platform/physics/world_2d.h"
#include "platform/scene/scene_object.h"

namespace Platform {

void Body2D::AddRelativeForce(Vec2 inOwnAxes) { force += Vec2(Node()->Rotation() * Vec3(inOwnAxes, 0)); }

void Body2D::OnEnable() { World2D::Add(*this); }
void Body2D::OnDisable() { World2D::Remove(*this); }

}  // namespace Platform
