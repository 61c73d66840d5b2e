/*
 * Builds a fan of separate triangles about the pivot, one for each weight, from a record that
 * others may hold too.
 */
#include "framework/ui/graphics/polygon_image.h"

namespace VelKit {

using namespace Platform;

void PolygonImage::OnCreate() {
    // A clone comes with its template's record, and scripts write into the one that they find here.
    if (edgeWeights) edgeWeights = std::make_shared<PolygonImageEdge>(*edgeWeights);
}

void PolygonImage::SetPolygonList(std::vector<float> weights) {
    // A new record replaces the old one, so other holders of the old one keep their weights.
    SetPolygonValue(std::make_shared<PolygonImageEdge>(PolygonImageEdge{std::move(weights)}));
    SetVerticesDirty();
}

void PolygonImage::PopulateMesh(MeshBuilder& mesh) {
    const int count = edgeWeights ? edgeWeights->EdgeCount() : 0;
    if (count < 3) return Graphic::PopulateMesh(mesh);

    const Vec2 size = GetRectTransform()->Size();
    const float radius = std::min(size.x, size.y) / 2;
    const auto corner = [&](int index) {
        // With four weights, index 0 lies at 90 degrees and index 1 at 180. The last triangle asks
        // for index 4, which wraps round to the first corner and closes the fan.
        const float angle = (index * 360.f / count + 90) * kDegToRad;
        return radius * edgeWeights->m_Weights[index % count] * Vec2(std::cos(angle), std::sin(angle));
    };
    // Neighbours cannot share vertices, because the same corner has different texture coordinates
    // in each.
    for (int i = 0; i < count; ++i) {
        mesh.AddVertex({0, 0}, GetColor(), {0, 0});
        mesh.AddVertex(corner(i + 1), GetColor(), {0, 1});
        mesh.AddVertex(corner(i), GetColor(), {1, 0});
        mesh.AddTriangle(3 * i, 3 * i + 1, 3 * i + 2);
    }
}

}  // namespace VelKit
