/*
 * Draws a system's particles towards this node so that they arrive within their lifetime, then
 * ends them and reports each arrival.
 */
#include "platform/animation/particles/particle_attractor.h"

#include "platform/core/clock.h"

namespace Platform {

void ParticleAttractor::OnLateUpdate() {
    if (!system || !system->IsPlaying()) return;
    const float seconds = Clock::DeltaTime() * system->simulationSpeed;
    if (seconds <= 0 || maxSpeed <= 0) return;

    // The goal is put into the space in which the system keeps its particles.
    const Vec3 goal = system->worldSpace ? Node()->Position() : system->Node()->ToLocal(Node()->Position());
    // Arrivals are only counted in the loop, so no handler runs while the particles are being
    // walked through.
    int arrivals = 0;
    for (Particle& particle : system->Particles()) {
        const float released = particle.lifetime * Clamp01(delay);
        if (particle.age < released || particle.age >= particle.lifetime) continue;

        // It must be there in the last frame that it lives to see.
        const float due = std::min(released + (particle.lifetime - released) / maxSpeed,
                                   maxSpeed < 1 ? INFINITY : particle.lifetime - seconds);
        // With 0.3 s left and a step of 0.1 s, the share is 0.25; once nothing is left it is 1 and
        // the particle lands on the goal.
        const float share = seconds / (std::max(due - particle.age, 0.f) + seconds);
        particle.position = Lerp(particle.position, goal, share);
        particle.velocity *= 1 - share;
        if (share < 1 && glm::distance(particle.position, goal) > destinationRadius) continue;
        particle.age = particle.lifetime;
        ++arrivals;
    }
    while (arrivals-- > 0) onAttracted.CallGuarded("a particle's arrival");
}

}  // namespace Platform
