/*
 * Ties the skeleton player to a canvas graphic: frames drive the player while the component is
 * enabled, a changed pose marks the vertices as dirty, and the mesh is refilled from the player's
 * pieces.
 */
#include "platform/animation/skeleton/skeleton_graphic.h"

namespace Platform {

Ref<Texture> SkeletonGraphic::MainTexture() const {
    return skeleton && skeleton->texture ? skeleton->texture : Graphic::MainTexture();
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    JoinFrames(*this);
    // Starts the animation the first time only; enabling the component again goes on with the
    // tracks it has.
    Initialize(false);
}

void SkeletonGraphic::OnDisable() {
    LeaveFrames();
    Graphic::OnDisable();
}

void SkeletonGraphic::PopulateMesh(MeshBuilder& mesh) {
    for (const Square& piece : Pieces()) piece.AddTo(mesh, GetColor());
}

void SkeletonGraphic::OnPoseChanged() { SetVerticesDirty(); }

void SkeletonGraphic::DropReferences() {
    DropTracks();
    Graphic::DropReferences();
}

}  // namespace Platform
