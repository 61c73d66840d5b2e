/*
 * Builds the mask as a frame around the hole and lets pointers through inside it. OnLateUpdate
 * compares the present hole with the one last built and asks for a new mesh when they differ.
 */
#include "fishing/table/ui/guide/ui_simple_guide_mask.h"

namespace Fish {

using namespace Platform;

bool UISimpleGuideMask::AcceptsRaycast(Vec2 screenPoint, const Ref<Camera>& camera) {
    return !HoleRect || !HoleRect->ContainsScreenPoint(screenPoint, camera);
}

void UISimpleGuideMask::OnLateUpdate() {
    if (Hole() != builtHole) SetVerticesDirty();
}

Rect UISimpleGuideMask::Hole() const { return HoleRect ? HoleRect->BoundsIn(Node()) : Rect(); }

void UISimpleGuideMask::PopulateMesh(MeshBuilder& mesh) {
    builtHole = Hole();
    if (builtHole == Rect()) {
        Graphic::PopulateMesh(mesh);
        return;
    }

    for (const Rect& outline : {GetRectTransform()->GetRect(), builtHole}) {
        for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
            mesh.AddVertex(PointIn(outline, corner), GetColor());
        }
    }
    // Corners 0 to 3 are the mask's and 4 to 7 the hole's. Side 3 joins back to corner 0 with
    // triangles 7-3-0 and 7-0-4.
    for (int outer = 0; outer < 4; ++outer) {
        const int next = (outer + 1) % 4;
        mesh.AddTriangle(outer + 4, outer, next);
        mesh.AddTriangle(outer + 4, next, next + 4);
    }
}

}  // namespace Fish
