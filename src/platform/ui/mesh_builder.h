#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

/// The point at these fractions of the width and the height.
inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.Min() + rect.Size() * fraction; }

/// The second and third texture coordinates mean whatever the graphic's shader makes of them.
struct UiVertex {
    Vec3 position{0, 0, 0};
    Color color{1, 1, 1, 1};
    Vec2 uv{0, 0};
    Vec4 uv1{0, 0, 0, 0};
    Vec4 uv2{0, 0, 0, 0};
};

/// The mesh of one graphic, in the local space of its rectangle. Both windings are drawn.
class MeshBuilder {
public:
    static constexpr Rect kWholeTexture{0, 0, 1, 1};

    void Clear();
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    /// Returns the index of the vertex.
    int AddVertex(const UiVertex& vertex);
    int AddVertex(Vec2 position, Color color, Vec2 uv = {0, 0});

    /// Throws `IndexError` unless all three vertices have been added.
    void AddTriangle(int a, int b, int c);

    /// Four vertices (bottom left, top left, top right, bottom right) and the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const Rect& area, Color color, const Rect& uv = kWholeTexture);

    /// Adds all of another mesh, and returns the new vertices.
    std::span<UiVertex> Append(const MeshBuilder& other);

    std::span<UiVertex> Vertices() { return vertices; }
    std::span<const UiVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }

    /// Three vertices for each triangle.
    std::vector<UiVertex> TriangleList() const;
    /// Replaces the mesh.
    void SetTriangleList(std::vector<UiVertex> list);

private:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace Platform
