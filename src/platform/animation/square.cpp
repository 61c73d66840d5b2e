/*
 * Appends a square to a mesh as four vertices and two triangles.
 */
#include "platform/animation/square.h"

namespace Platform {

void Square::AddTo(MeshData& mesh) const {
    // Read before the corners go in, since indices count over the whole mesh: after 8 vertices,
    // this square's are 8, 9, 10, 10, 11, 8.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
    mesh.uv.insert(mesh.uv.end(), uv.begin(), uv.end());
    mesh.colors.insert(mesh.colors.end(), corners.size(), color);
    for (uint32_t corner : {0, 1, 2, 2, 3, 0}) mesh.submeshes[0].push_back(first + corner);
}

void Square::AddTo(MeshBuilder& mesh, Color tint) const {
    const int first = mesh.VertexCount();
    for (size_t i = 0; i < corners.size(); ++i) mesh.AddVertex(Vec2(corners[i]), color * tint, uv[i]);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace Platform
