#include "platform/physics/body_2d.h"

#include "platform/physics/world_2d.h"

namespace Platform {

void Body2D::OnEnable() { World2D::Add(*this); }
void Body2D::OnDisable() { World2D::Remove(*this); }

}  // namespace Platform
