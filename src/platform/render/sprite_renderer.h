#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace Platform {

/// Draws a sprite in the object's XY plane, its pivot at the object's origin.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    Bounds WorldBounds() override;

    Ref<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

protected:
    Mat4 Geometry(Draw& draw, Camera* camera) override;

private:
    Mat4 Placement() const;
};

}  // namespace Platform
