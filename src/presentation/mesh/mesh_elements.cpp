/*
 * Keeps the links from vertices back to the triangles that use them, which is what lets other code
 * step from a triangle to its neighbours.
 */
#include "presentation/mesh/mesh_elements.h"

namespace MeshFx::Effects {

Triangle::Triangle(std::shared_ptr<Vertex> vertex1, std::shared_ptr<Vertex> vertex2, std::shared_ptr<Vertex> vertex3,
                   uint32_t index1, uint32_t index2, uint32_t index3, size_t submesh)
    : Vertex1(std::move(vertex1)),
      Vertex2(std::move(vertex2)),
      Vertex3(std::move(vertex3)),
      Vertex1Index(index1),
      Vertex2Index(index2),
      Vertex3Index(index3),
      submesh(submesh) {
    LinkVertex();
}

void Triangle::LinkVertex() {
    for (Vertex* corner : Corners()) {
        // A triangle with the same vertex at two corners is still listed once there.
        if (std::ranges::count(corner->Triangles, this) == 0) corner->Triangles.push_back(this);
    }
}

void Triangle::BrokenLinkVertex() {
    for (Vertex* corner : Corners()) std::erase(corner->Triangles, this);
}

}  // namespace MeshFx::Effects
