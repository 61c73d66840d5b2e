#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

/// Lets gravity and contacts move its object, once in every fixed step. Units are pixels, seconds and degrees. No
/// speed is capped, and none carries a body through a collider or a trigger unnoticed.
class Body2D : public Component {
public:
    /// Downwards, at a gravity scale of 1.
    static constexpr float kGravity = 981;

    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool hitsOtherBodies = true;  ///< Read when it is enabled.

    Vec2 velocity;
    float angularVelocity = 0;

    /// What is added to these acts during the next fixed step only.
    Vec2 force;
    float torque = 0;

    void AddRelativeForce(Vec2 inOwnAxes);
    void AddImpulse(Vec2 impulse) { velocity += impulse / std::max(mass, 1e-4f); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
