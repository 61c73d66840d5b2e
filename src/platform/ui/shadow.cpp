/*
 * Puts one-colour copies of a graphic's mesh, one for each offset, ahead of the graphic itself.
 */
#include "platform/ui/shadow.h"

namespace Platform {

void Shadow::ModifyMesh(MeshBuilder& mesh) {
    const MeshBuilder original = std::exchange(mesh, {});
    for (const Vec2& offset : Offsets()) {
        for (UiVertex& vertex : mesh.Append(original)) {
            vertex.position += Vec3(offset, 0);
            vertex.color = color.WithAlpha(color.a * vertex.color.a);
        }
    }
    mesh.Append(original);
}

std::vector<Vec2> Outline::Offsets() const {
    const Vec2 side = Distance();
    // Shortens the diagonals to the reach of the sides: a distance of (1, -1) gives corners of
    // about (0.71, -0.71), which have length 1.
    const Vec2 corner = side * std::sqrt(0.5f);
    return {{side.x, 0}, {-side.x, 0},          {0, side.y},           {0, -side.y},
            corner,      {corner.x, -corner.y}, {-corner.x, corner.y}, -corner};
}

}  // namespace Platform
