/*
 * Measures a UI element in screen and canvas space and writes a matching hole to the overlay's
 * material. The three guide methods share the measuring step, then set the mask type and the
 * values that their shape needs. The screen corners kept from that step later decide whether a
 * click lies in the hole.
 */
#include "framework/ui/guides/guide_hole.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/ui/canvas.h"

namespace VelKit {

using namespace Platform;

namespace {

// These go to the shader as 0, 1 and 2, so their order is part of the agreement with it.
enum MaskType { kRectangle, kCircle, kRoundedRectangle };

constexpr Vec2 kLeastRoundedSize(120, 60);
constexpr float kCornerRadius = 30;

}  // namespace

Vec2 GuideHole::ScreenToCanvasPos(CanvasRef targetCanvas, Vec2 screenPoint) {
    // A point that cannot be mapped onto the canvas becomes its local origin.
    return targetCanvas->GetRectTransform()->ScreenToLocal(screenPoint, targetCanvas->EventCamera()).value_or(Vec2(0));
}

Vec2 GuideHole::MeasureTarget(CanvasRef targetCanvas, const Ref<SceneObject>& element) {
    target = element->GetComponent<RectTransform>();
    const std::array<Vec3, 4> corners = target->WorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        screenPoints[i] = RectTransform::WorldToScreen(corners[i], targetCanvas->EventCamera());
        targetCenters[i] = {ScreenToCanvasPos(targetCanvas, screenPoints[i]), 0};
    }
    // With corners at (10, 20), (10, 60) and (110, 60), the size is (100, 40) and the centre (60,
    // 40).
    const Vec2 size(targetCenters[2].x - targetCenters[0].x, targetCenters[1].y - targetCenters[0].y);
    center = {Vec2(targetCenters[0]) + size * 0.5f, center.z};
    return size;
}

void GuideHole::Guide(CanvasRef targetCanvas, const Ref<SceneObject>& element) {
    const Vec2 size = MeasureTarget(targetCanvas, element);
    width = size.x;
    height = size.y;
    const Ref<Material> overlay = OverlayMaterial();
    overlay->SetInt("_MaskType", kRectangle);
    overlay->SetVector("_Center", {center, 0});
    overlay->SetFloat("_SliderX", width * 0.5f);
    overlay->SetFloat("_SliderY", height * 0.5f);
}

void GuideHole::GuideCircle(CanvasRef targetCanvas, const Ref<SceneObject>& element) {
    const Vec2 size = MeasureTarget(targetCanvas, element);
    const Ref<Material> overlay = OverlayMaterial();
    overlay->SetInt("_MaskType", kCircle);
    overlay->SetVector("_Origin", {center.x, center.y, size.x * 0.5f, 0});
}

void GuideHole::GuideCircleRect(CanvasRef targetCanvas, const Ref<SceneObject>& element) {
    const Vec2 size = glm::max(MeasureTarget(targetCanvas, element), kLeastRoundedSize);
    // A target of 200 by 40 is first raised to 200 by 60, and then gives a width of 80 and a
    // height of 60.
    width = size.x - kLeastRoundedSize.x;
    height = size.y;
    const Ref<Material> overlay = OverlayMaterial();
    overlay->SetInt("_MaskType", kRoundedRectangle);
    overlay->SetFloat("_Raid", kCornerRadius);
    overlay->SetVector("_Origin", {center.x, center.y, width, height});
}

void GuideHole::CloseHole() {
    const Ref<Material> overlay = OverlayMaterial();
    // Clears the extents of all three shapes, so the current mask type does not matter. The screen
    // corners stay, and IsInHole goes on using them.
    for (const char* name : {"_SliderX", "_SliderY", "_Raid", "_Origin"}) overlay->SetVector(name, Vec4(0));
}

bool GuideHole::IsInHole(Vec2 screenPoint) const {
    // Before the first measurement both corners are (0, 0), and the strict comparisons let no
    // point in.
    return glm::all(glm::lessThan(screenPoints[0], screenPoint)) &&
           glm::all(glm::lessThan(screenPoint, screenPoints[2]));
}

}  // namespace VelKit
