#include "platform/ui/canvas_scaler.h"

#include "platform/ui/canvas.h"

namespace Platform {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const Vec2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    switch (screenMatch) {
        case ScreenMatch::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatch::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatch::WidthOrHeight: break;
    }
    // A geometric mean, so that twice as wide and half as high comes to 1.
    return std::pow(ratio.x, 1 - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
}

void CanvasScaler::OnSettingChanged() {
    if (!IsActiveAndEnabled()) return;
    if (const auto canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace Platform
