/*
 * Shows the player's pose in the world. The mesh is kept in pixels, and a matrix brings it to
 * world units, so moving the object needs no new mesh.
 */
#include "platform/animation/skeleton/skeleton_renderer.h"

namespace Platform {

SkeletonRenderer::SkeletonRenderer() { SetSharedMaterial(Material::Builtin(BuiltinShader::kSprite)); }

void SkeletonRenderer::OnEnable() {
    Renderer::OnEnable();
    JoinFrames(*this);
    Initialize(false);
}

void SkeletonRenderer::OnDisable() {
    LeaveFrames();
    Renderer::OnDisable();
}

const Ref<Mesh>& SkeletonRenderer::PosedMesh() {
    // Both the bounds and the drawing come through here. The first to ask after a change rebuilds
    // the mesh, however often the pose changed in between.
    if (std::exchange(isStale, false)) {
        MeshData& data = mesh->Edit();
        data.Clear();
        for (const Square& piece : Pieces()) piece.AddTo(data);
    }
    return mesh;
}

Mat4 SkeletonRenderer::PixelsToWorld() const {
    // The scale stands on the right and so applies first: at 100 pixels per unit, a corner at 50
    // becomes 0.5 in the object's units before the object's own transform.
    return Node()->LocalToWorld() * Compose({}, {}, Vec3(1 / pixelsPerUnit));
}

Bounds SkeletonRenderer::WorldBounds() { return PosedMesh()->GetBounds().Transformed(PixelsToWorld()); }

Mat4 SkeletonRenderer::Geometry(Draw& draw, Camera*) {
    draw.mesh = PosedMesh();
    if (skeleton) draw.texture = skeleton->texture;
    return PixelsToWorld();
}

void SkeletonRenderer::DropReferences() {
    DropTracks();
    DestroyNow(mesh);
    Renderer::DropReferences();
}

}  // namespace Platform
