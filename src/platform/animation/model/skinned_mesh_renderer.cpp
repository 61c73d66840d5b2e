#include "platform/animation/model/skinned_mesh_renderer.h"

namespace Platform {
namespace {

/// Where each pose is made before it goes to the driver. Drawing is on the main thread only, and a pose is uploaded
/// as soon as it is made, so one array of the largest model's size serves every renderer.
MeshData& PoseInTheMaking() {
    static MeshData pose;
    return pose;
}

}  // namespace

const SkinnedMesh* SkinnedMeshRenderer::ReadBones() {
    const auto* skin = sharedMesh ? dynamic_cast<const SkinnedMesh*>(sharedMesh.Get()) : nullptr;
    if (!skin) return nullptr;
    matrices.resize(skin->BoneCount());
    const Mat4 worldToLocal = Node()->WorldToLocal();
    for (int bone = 0; bone < skin->BoneCount(); ++bone) {
        const bool exists = bone < std::ssize(bones) && bones[bone];
        const Mat4 matrix = exists ? worldToLocal * bones[bone]->LocalToWorld() * skin->BindPose(bone) : Mat4(1);
        isPosedStale |= std::exchange(matrices[bone], matrix) != matrix;
    }
    return skin;
}

void SkinnedMeshRenderer::BakeMesh(const Ref<Mesh>& target) {
    if (target == sharedMesh) throw ArgumentError("A mesh cannot be baked into itself");
    target->Edit() = sharedMesh ? sharedMesh->Data() : MeshData();
    if (const SkinnedMesh* skin = ReadBones()) skin->Deform(matrices, target->Edit());
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    const SkinnedMesh* skin = ReadBones();
    const Bounds local = skin ? skin->DeformedBounds(matrices) : sharedMesh ? sharedMesh->GetBounds() : Bounds{};
    return local.Transformed(Node()->LocalToWorld());
}

Mat4 SkinnedMeshRenderer::Geometry(Draw& draw, Camera*) {
    draw.mesh = sharedMesh;
    if (const SkinnedMesh* skin = ReadBones()) {
        if (std::exchange(posedFrom, sharedMesh) != sharedMesh) {
            posed = Mesh::PoseOf(sharedMesh);
            isPosedStale = true;
        }
        if (std::exchange(isPosedStale, false) || !posed->IsUploaded()) {
            MeshData& pose = PoseInTheMaking();
            skin->Deform(matrices, pose);
            posed->UploadPose(pose);
        }
        draw.mesh = posed;
    }
    return Node()->LocalToWorld();
}

void SkinnedMeshRenderer::DropReferences() {
    posed = posedFrom = nullptr;
    Renderer::DropReferences();
}

}  // namespace Platform
