#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace Platform {

/// Throws a material along its object's forward axis: every opaque renderer in its beam is drawn again with it, before
/// what is transparent. In the shader, `uProjector` takes a world point to the beam's box, from 0 to 1 on each axis.
class Projector : public Drawable {
public:
    void Enqueue(DrawQueue& queue) override;
    void DrawPart(int part, Camera* camera) override;

    /// These shape the beam as they shape a camera's square view.
    bool orthographic = false;
    float orthographicSize = 10;
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 100;
    int ignoredLayers = 0;  ///< A bit for each object layer.
    Ref<Material> material;

private:
    Mat4 WorldToClip() const;
};

}  // namespace Platform
