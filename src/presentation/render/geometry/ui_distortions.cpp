/*
 * Distorts UI meshes: one class replaces an image's quad by strips with moved heights, the other
 * shifts the vertices that a label has laid out.
 */
#include "presentation/render/geometry/ui_distortions.h"

using namespace Platform;

namespace Halmora {

void UIImagePerspective::ModifyMesh(MeshBuilder& mesh) {
    if (!IsActiveAndEnabled() || m_SplitCount <= 0 || mesh.VertexCount() != 4) return;
    // Copies, because the mesh is cleared before they are used. Two opposite corners hold the
    // bounds of the quad in position and uv.
    const UiVertex bottomLeft = mesh.Vertices()[0], topRight = mesh.Vertices()[2];
    const auto addOnEdge = [&](UiVertex vertex, float bottomRate, float topRate, float along) {
        const float rate = LerpUnclamped(bottomRate, topRate, along);
        // The height follows the rate but the uv follows the cut, so the picture stretches with
        // the shape. Rates of 0 and 0.5, half way up, give a height of 0.25.
        vertex.position.y = LerpUnclamped(bottomLeft.position.y, topRight.position.y, rate);
        vertex.uv.y = LerpUnclamped(bottomLeft.uv.y, topRight.uv.y, along);
        mesh.AddVertex(vertex);
    };
    mesh.Clear();
    for (int strip = 0; strip < m_SplitCount; ++strip) {
        const int first = mesh.VertexCount();
        for (int cut : {strip, strip + 1}) {
            const float along = static_cast<float>(cut) / static_cast<float>(m_SplitCount);
            addOnEdge(bottomLeft, m_DeltaRateBottomLeft, m_DeltaRateUpLeft, along);
            addOnEdge(topRight, m_DeltaRateBottomRight, m_DeltaRateUpRight, along);
        }
        // The strip's vertices are, in order, lower left, lower right, upper left and upper right.
        // Neighbouring strips repeat the cut between them.
        mesh.AddTriangle(first, first + 1, first + 3);
        mesh.AddTriangle(first + 3, first + 2, first);
    }
}

Vec3 UISkewText::GetOffsetVector(int index) const {
    switch (index) {
        case 0: return offsetLeftButtom;
        case 1: return offsetLeftTop;
        case 2: return offsetRightTop;
        default: return offsetRightButtom;
    }
}

void UISkewText::PopulateMesh(MeshBuilder& mesh) {
    Label::PopulateMesh(mesh);
    for (int index = 0; UiVertex & vertex : mesh.Vertices()) vertex.position += GetOffsetVector(index++);
}

}  // namespace Halmora
