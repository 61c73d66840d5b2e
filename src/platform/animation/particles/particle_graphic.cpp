/*
 * Rebuilds the canvas mesh from the particle system on the same object in each frame that has
 * particles to show.
 */
#include "platform/animation/particles/particle_graphic.h"

namespace Platform {

void ParticleGraphic::SetTexture(Ref<Texture> value) {
    texture = std::move(value);
    SetMaterialDirty();
}

void ParticleGraphic::OnLateUpdate() {
    const auto system = GetComponent<ParticleSystem>();
    const bool hasParticles = system && system->ParticleCount() > 0;
    // The exchange remembers the last answer, so one more rebuild follows the last particle's
    // death and removes its square.
    if (std::exchange(showsParticles, hasParticles) || hasParticles) SetVerticesDirty();
}

void ParticleGraphic::PopulateMesh(MeshBuilder& mesh) {
    const auto system = GetComponent<ParticleSystem>();
    if (!system) return;
    const Mat4 toLocal = system->worldSpace ? Node()->WorldToLocal() : Mat4(1);
    for (const Particle& particle : system->Particles()) {
        system->SquareOf(particle, toLocal, kRight, kUp).AddTo(mesh, GetColor());
    }
}

}  // namespace Platform
