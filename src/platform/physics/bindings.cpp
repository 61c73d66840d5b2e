/*
 * Gives the physics components and contact records the names and members by which they are
 * described. Everything is listed in one function, which is handed to a `Bindings` constant.
 */
#include "platform/core/describe.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

void DescribePhysics() {
    // The velocities are listed as state, apart from the settings: the simulation overwrites them
    // after every step. `force` and `torque` are not described, which leaves `AddImpulse` as the
    // described way to push.
    Describe<Body2D, Component>("Body2D")
        .Field("mass", &Body2D::mass)
        .Field("gravityScale", &Body2D::gravityScale)
        .Field("linearDamping", &Body2D::linearDamping)
        .Field("angularDamping", &Body2D::angularDamping)
        .Field("hitsOtherBodies", &Body2D::hitsOtherBodies)
        .State("velocity", &Body2D::velocity)
        .State("angularVelocity", &Body2D::angularVelocity)
        .Method("AddImpulse", &Body2D::AddImpulse);
    // The four shapes below name this type as their base, so each adds only its own geometry.
    Describe<Collider2D, Component>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness)
        .Method("Contains", &Collider2D::Contains);
    Describe<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius);
    Describe<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
    Describe<EdgeCollider2D, Collider2D>("EdgeCollider2D").Field("points", &EdgeCollider2D::points);
    Describe<PolygonCollider2D, Collider2D>("PolygonCollider2D").Field("points", &PolygonCollider2D::points);
    // A contact record has no base and no methods; it is filled in before a handler receives it.
    Describe<Collision2D>("Collision2D")
        .State("collider", &Collision2D::collider)
        .State("node", &Collision2D::node)
        .State("point", &Collision2D::point)
        .State("normal", &Collision2D::normal);

    Describe<Collider, Component>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("size", &Collider::size);
    Describe<Collision>("Collision").State("collider", &Collision::collider).State("node", &Collision::node);
}

// A description that is not reached from this function is not registered here.
const Bindings kBindings(DescribePhysics);

}  // namespace
}  // namespace Platform
