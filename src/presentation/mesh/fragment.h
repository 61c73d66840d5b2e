#pragma once

#include "platform/render/mesh.h"
#include "presentation/mesh/mesh_elements.h"

namespace MeshFx::Effects {

/// Some triangles of a model, to be made into a mesh of their own.
class Fragment : public MeshElement {
public:
    /// False when it has the triangle already.
    bool AppendTriangle(const std::shared_ptr<Triangle>& triangle);
    void Clear();
    void ApplyData(Platform::Mesh& mesh) const;

private:
    std::vector<std::shared_ptr<Triangle>> _triangles;
    std::vector<const Vertex*> _vertices;
};

}  // namespace MeshFx::Effects
