#pragma once

#include "platform/animation/model/skinned_mesh.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Draws a mesh in the pose of its bones, which are ordinary scene objects.
///
/// The processor does the skinning, once for each pose that is seen, so every shader works on it unchanged. The pose
/// holds only the positions and normals that the bones move, and only in the driver; indices and the other attributes
/// stay the mesh's.
class SkinnedMeshRenderer : public Renderer {
public:
    /// Replaces the target's data with the current pose, in this object's space. Vertices keep their order.
    void BakeMesh(const Ref<Mesh>& target);

    Bounds WorldBounds() override;
    int SubmeshCount() override { return sharedMesh ? sharedMesh->SubmeshCount() : 0; }

    Ref<Mesh> sharedMesh;                 ///< One that is no `SkinnedMesh` is drawn as it is.
    std::vector<Ref<SceneObject>> bones;  ///< In the mesh's order. What follows a missing one stays as it was bound.

protected:
    Mat4 Geometry(Draw& draw, Camera* camera) override;
    void DropReferences() override;

private:
    /// Brings `matrices` up to date. Null when the mesh has no skin.
    const SkinnedMesh* ReadBones();

    std::vector<Mat4> matrices;
    Ref<Mesh> posed;  ///< A pose of `posedFrom`.
    Ref<Mesh> posedFrom;
    bool isPosedStale = true;
};

}  // namespace Platform
