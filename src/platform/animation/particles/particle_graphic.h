#pragma once

#include "platform/animation/particles/particle_system.h"
#include "platform/ui/graphic.h"

namespace Platform {

/// Draws the particles of the system beside it as part of a canvas: in sibling order, masked and faded with the rest.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    Ref<Texture> MainTexture() const override { return texture ? texture : Graphic::MainTexture(); }
    void SetTexture(Ref<Texture> value);

    void OnLateUpdate() override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    friend void DescribeParticles();

    Ref<Texture> texture;
    bool showsParticles = false;
};

}  // namespace Platform
