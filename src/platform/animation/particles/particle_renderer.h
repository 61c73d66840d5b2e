#pragma once

#include "platform/animation/particles/particle_system.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Draws the particles of the system beside it as squares that face the camera. Under a canvas that has a camera, it is
/// placed among the canvases by its sorting layer and order.
class ParticleRenderer : public Renderer {
public:
    ParticleRenderer();

    Bounds WorldBounds() override;
    void Enqueue(DrawQueue& queue) override;

protected:
    Mat4 Geometry(Draw& draw, Camera* camera) override;

private:
    Ref<Mesh> squares;
};

}  // namespace Platform
