#pragma once

#include <array>
#include <span>

#include "platform/render/mesh.h"

namespace Platform {

/// The bones that move a vertex. The weights add up to 1.
struct BoneWeights {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// A mesh whose vertices follow bones. Its own data is the pose in which it was bound.
class SkinnedMesh : public Mesh {
public:
    /// A bind pose maps the mesh into its bone's space. Throws unless each vertex has weights, of bones that exist.
    SkinnedMesh(MeshData data, std::vector<BoneWeights> weights, std::vector<Mat4> bindPoses);

    int BoneCount() const { return static_cast<int>(bindPoses.size()); }
    const Mat4& BindPose(int bone) const { return bindPoses[bone]; }

    /// Writes positions and normals, in the mesh's order. A matrix for each bone maps the bound pose to the new one.
    void Deform(std::span<const Mat4> matrices, MeshData& target) const;
    /// A box around what `Deform` would write, found without visiting the vertices.
    Bounds DeformedBounds(std::span<const Mat4> matrices) const;

private:
    std::vector<BoneWeights> weights;
    std::vector<Mat4> bindPoses;
    std::vector<std::optional<Bounds>> reaches;  ///< Around the vertices that each bone moves.
};

}  // namespace Platform
