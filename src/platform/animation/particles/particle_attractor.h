#pragma once

#include "platform/animation/particles/particle_system.h"
#include "platform/core/delegate.h"

namespace Platform {

/// Draws a system's particles to its own object, as coins fly to a purse, and ends each one that arrives.
class ParticleAttractor : public Component {
public:
    void OnLateUpdate() override;

    Ref<ParticleSystem> system;
    float maxSpeed = 1;           ///< At 1 a particle arrives as its life ends; at 2, in half that time.
    float delay = 0;              ///< The part of a particle's life in which it is left alone.
    float destinationRadius = 1;  ///< In the system's simulation space.
    Chain<> onAttracted;          ///< Once for each particle that arrives.
};

}  // namespace Platform
