/*
 * Builds a mesh as a list of vertices and a list of indices, three to a triangle. Shapes are
 * appended with indices offset by the vertices already there, and the mesh can be turned into a
 * plain triangle list and back.
 */
#include "platform/ui/mesh_builder.h"

#include <numeric>

#include "platform/core/error.h"

namespace Platform {

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

int MeshBuilder::AddVertex(const UiVertex& vertex) {
    vertices.push_back(vertex);
    return VertexCount() - 1;
}

int MeshBuilder::AddVertex(Vec2 position, Color color, Vec2 uv) {
    return AddVertex(UiVertex{.position = {position, 0}, .color = color, .uv = uv});
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    // All three are checked before any is stored, so a bad index leaves the mesh unchanged.
    for (const int index : {a, b, c}) At(vertices, index);
    for (const int index : {a, b, c}) indices.push_back(index);
}

void MeshBuilder::AddQuad(const Rect& area, Color color, const Rect& uv) {
    const int first = VertexCount();
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        AddVertex(PointIn(area, corner), color, PointIn(uv, corner));
    }
    for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

std::span<UiVertex> MeshBuilder::Append(const MeshBuilder& other) {
    const int first = VertexCount();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(first + index);
    // The span points into the vertex storage, so adding further vertices may invalidate it.
    return Vertices().subspan(first);
}

std::vector<UiVertex> MeshBuilder::TriangleList() const {
    std::vector<UiVertex> list;
    list.reserve(indices.size());
    for (const uint32_t index : indices) list.push_back(vertices[index]);
    return list;
}

void MeshBuilder::SetTriangleList(std::vector<UiVertex> list) {
    vertices = std::move(list);
    // Rounds down to whole triangles: 8 vertices give 6 indices, and the last two vertices stay
    // unused.
    indices.resize(vertices.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0);
}

}  // namespace Platform
