/*
 * Draws the system's particles as one mesh of squares, laid out directly in world space, so the
 * matrix returned with it is the identity.
 */
#include "platform/animation/particles/particle_renderer.h"

namespace Platform {

ParticleRenderer::ParticleRenderer() { SetSharedMaterial(Material::Builtin(BuiltinShader::kSprite)); }

Bounds ParticleRenderer::WorldBounds() {
    const auto system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return {Node()->Position(), Vec3(0)};
    Bounds centers{system->Particles().front().position, Vec3(0)};
    float largest = 0;
    for (const Particle& particle : system->Particles()) {
        centers.Encapsulate(particle.position);
        largest = std::max(largest, system->SizeOf(particle));
    }
    const Mat4 toWorld = system->SimulationToWorld();
    Bounds bounds = centers.Transformed(toWorld);
    // The box so far holds only the centres. A square of side 2 reaches about 1.41 from its centre
    // when turned to its diagonal, so the largest side over the root of 2 covers each angle.
    bounds.extents += largest * glm::length(Vec3(toWorld[0])) / std::numbers::sqrt2_v<float>;
    return bounds;
}

void ParticleRenderer::Enqueue(DrawQueue& queue) {
    const auto system = GetComponent<ParticleSystem>();
    if (system && system->ParticleCount() > 0) Renderer::Enqueue(queue);
}

Mat4 ParticleRenderer::Geometry(Draw& draw, Camera*) {
    const auto system = GetComponent<ParticleSystem>();
    if (!system) return Mat4(1);
    if (!squares) squares = Make<Mesh>();
    MeshData& data = squares->Edit();
    data.Clear();

    // Its first two columns are the camera's right and up in the world. They belong to the view
    // being drawn, so the squares are laid out anew at each call.
    const Mat4 cameraToWorld = glm::inverse(Gpu::CurrentView().worldToCamera);
    const Mat4 toWorld = system->SimulationToWorld();
    for (const Particle& particle : system->Particles()) {
        system->SquareOf(particle, toWorld, cameraToWorld[0], cameraToWorld[1]).AddTo(data);
    }
    draw.mesh = squares;
    return Mat4(1);
}

}  // namespace Platform
