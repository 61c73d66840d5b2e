/*
 * Collects triangles and the vertices they use, then writes them into a mesh of their own.
 * AppendTriangle keeps both lists free of duplicates, and ApplyData numbers the corners by their
 * place in the vertex list.
 */
#include "presentation/mesh/fragment.h"

namespace MeshFx::Effects {

bool Fragment::AppendTriangle(const std::shared_ptr<Triangle>& triangle) {
    if (std::ranges::count(_triangles, triangle) != 0) return false;
    _triangles.push_back(triangle);
    for (const Vertex* corner : triangle->Corners()) {
        if (std::ranges::count(_vertices, corner) == 0) _vertices.push_back(corner);
    }
    return true;
}

void Fragment::Clear() {
    _triangles.clear();
    _vertices.clear();
}

void Fragment::ApplyData(Platform::Mesh& mesh) const {
    Platform::MeshData& data = mesh.Edit();
    data.Clear();
    for (const Vertex* vertex : _vertices) {
        data.positions.push_back(vertex->Position);
        data.uv.push_back(vertex->UV);
    }
    for (const std::shared_ptr<Triangle>& triangle : _triangles) {
        for (const Vertex* corner : triangle->Corners()) {
            // Two triangles that share an edge, and so two vertices, give four positions and six
            // indices.
            data.submeshes.front().push_back(
                static_cast<uint32_t>(std::ranges::find(_vertices, corner) - _vertices.begin()));
        }
    }
    mesh.RecalculateNormals();
}

}  // namespace MeshFx::Effects
