#pragma once

#include "platform/render/mesh.h"
#include "presentation/mesh/mesh_elements.h"

namespace MeshFx::Effects {

/// An editable model of one mesh: welded vertices, and the triangles between them.
class MeshData {
public:
    using TriangleList = std::vector<std::shared_ptr<Triangle>>;

    explicit MeshData(Platform::Ref<Platform::Mesh> mesh);
    MeshData(const MeshData&) = delete;
    ~MeshData();

    /// Writes the model into the mesh. The triangles are written only when their number has changed.
    void ApplyData();
    /// Gives the mesh the shape it had when the model was made.
    void ApplyToOriginal();
    /// Takes the positions from the mesh, and brings back the original triangles when their number has changed.
    void ReadData();

    void ClearTriangles();
    void AddTriangle(std::shared_ptr<Triangle> triangle);
    void AddTriangles(const TriangleList& triangles);
    void RemoveTriangle(const std::shared_ptr<Triangle>& triangle);
    void RemoveAtTriangle(int index);

    std::vector<std::shared_ptr<Vertex>> Vertices;
    TriangleList Triangles;
    std::vector<std::shared_ptr<Vertex>> Signer;  ///< By the mesh's vertex index.

private:
    void BuildTriangles();

    Platform::Ref<Platform::Mesh> mesh;
    std::vector<Platform::Vec3> originalPositions;
    std::vector<std::vector<uint32_t>> originalIndices;
};

}  // namespace MeshFx::Effects
