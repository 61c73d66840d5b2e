/*
 * Finds the mesh to draw in the holder on the same object; without a holder or a mesh, the
 * renderer reports default bounds and no sub-meshes.
 */
#include "platform/render/mesh_renderer.h"

namespace Platform {

const Ref<Mesh>& MeshHolder::OwnMesh() {
    // Assigning another mesh to `sharedMesh` breaks the match, so the next call copies that one
    // and never edits it.
    if (!owned || owned != sharedMesh) SetOwnMesh(sharedMesh ? sharedMesh->Copy() : Make<Mesh>());
    return owned;
}

void MeshHolder::DropReferences() {
    owned = nullptr;
    Component::DropReferences();
}

Ref<Mesh> MeshRenderer::GetMesh() {
    const auto holder = GetComponent<MeshHolder>();
    return holder ? holder->sharedMesh : nullptr;
}

Bounds MeshRenderer::WorldBounds() {
    const Ref<Mesh> mesh = GetMesh();
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(Node()->LocalToWorld());
}

int MeshRenderer::SubmeshCount() {
    const Ref<Mesh> mesh = GetMesh();
    return mesh ? mesh->SubmeshCount() : 0;
}

Mat4 MeshRenderer::Geometry(Draw& draw, Camera*) {
    draw.mesh = GetMesh();
    return Node()->LocalToWorld();
}

}  // namespace Platform
