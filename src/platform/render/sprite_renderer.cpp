/*
 * Hands the sprite's quad, texture and colour to the draw, and derives the bounds from the same
 * placement, so both follow a flip.
 */
#include "platform/render/sprite_renderer.h"

namespace Platform {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(Material::Builtin(BuiltinShader::kSprite)); }

Mat4 SpriteRenderer::Placement() const {
    Mat4 placement = Node()->LocalToWorld();
    // Negating an axis mirrors the picture about its pivot, without a second mesh.
    if (flipX) placement[0] = -placement[0];
    if (flipY) placement[1] = -placement[1];
    return placement;
}

Bounds SpriteRenderer::WorldBounds() { return (sprite ? sprite->GetBounds() : Bounds{}).Transformed(Placement()); }

Mat4 SpriteRenderer::Geometry(Draw& draw, Camera*) {
    if (sprite) {
        draw.mesh = sprite->Quad();
        draw.texture = sprite->GetTexture();
        draw.tint = color;
    }
    return Placement();
}

}  // namespace Platform
