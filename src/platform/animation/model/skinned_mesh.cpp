/*
 * Moves a mesh's vertices by a weighted mix of bone matrices and bounds the result cheaply. The
 * constructor stores a box for each bone around the bound vertices it moves, and `DeformedBounds`
 * transforms these boxes instead of the vertices. Matrices must come in the order of the bind
 * poses.
 */
#include "platform/animation/model/skinned_mesh.h"

#include "platform/core/error.h"

namespace Platform {
namespace {

// The first point makes a box of no size, so the origin is not drawn in.
void Include(std::optional<Bounds>& box, Vec3 point) {
    if (!box) box = Bounds{point, Vec3(0)};
    box->Encapsulate(point);
}

}  // namespace

SkinnedMesh::SkinnedMesh(MeshData data, std::vector<BoneWeights> vertexWeights, std::vector<Mat4> poses)
    : Mesh(std::move(data)), weights(std::move(vertexWeights)), bindPoses(std::move(poses)), reaches(bindPoses.size()) {
    if (std::ssize(weights) != VertexCount()) throw FormatError("a skinned mesh needs weights for every vertex");
    for (size_t vertex = 0; vertex < weights.size(); ++vertex) {
        const auto& [bones, shares] = weights[vertex];
        for (int i = 0; i < 4; ++i) {
            // Slots without a share are neither checked nor counted. The check on the others lets
            // `Deform` index its matrices directly.
            if (shares[i] != 0) Include(At(reaches, bones[i]), Data().positions[vertex]);
        }
    }
}

void SkinnedMesh::Deform(std::span<const Mat4> matrices, MeshData& target) const {
    const MeshData& bound = Data();
    // The mesh's data can be edited after construction, so the sizes are compared again on each
    // call.
    if (bound.positions.size() != weights.size() || matrices.size() != bindPoses.size()) {
        throw StateError("The mesh \"{}\" no longer fits its skin", name);
    }
    target.positions.resize(weights.size());
    target.normals.resize(bound.normals.size());
    for (size_t vertex = 0; vertex < weights.size(); ++vertex) {
        const auto& [bones, shares] = weights[vertex];
        const bool hasNormal = vertex < bound.normals.size();
        Vec3 position(0), normal(0);
        for (int i = 0; i < 4; ++i) {
            if (shares[i] == 0) continue;
            position += MapPoint(matrices[bones[i]], bound.positions[vertex]) * shares[i];
            if (hasNormal) normal += MapVector(matrices[bones[i]], bound.normals[vertex]) * shares[i];
        }
        target.positions[vertex] = position;
        // Mixing shortens normals: two at right angles, with half a share each, give a length of
        // 0.71.
        if (hasNormal) target.normals[vertex] = Normalized(normal);
    }
}

// A vertex is a weighted mean of points that each lie in one bone's box, so it lies in the box around them all.
Bounds SkinnedMesh::DeformedBounds(std::span<const Mat4> matrices) const {
    std::optional<Bounds> all;
    for (size_t bone = 0; bone < reaches.size(); ++bone) {
        // A bone that moves no vertex has no box and must not widen the result.
        if (!reaches[bone]) continue;
        const Bounds moved = reaches[bone]->Transformed(At(matrices, bone));
        Include(all, moved.Min());
        Include(all, moved.Max());
    }
    return all.value_or(Bounds{});
}

}  // namespace Platform
