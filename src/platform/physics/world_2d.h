#pragma once

#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"

/// The simulation behind bodies and colliders. It is stepped only while a body is enabled.
namespace Platform::World2D {

void Add(Body2D& body);
void Remove(Body2D& body);
void Add(Collider2D& collider);
void Remove(Collider2D& collider);

}  // namespace Platform::World2D
