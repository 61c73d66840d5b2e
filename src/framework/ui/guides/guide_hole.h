#pragma once

#include <array>

#include "framework/vocabulary.h"
#include "platform/core/math.h"

namespace Platform {
class Canvas;
class Material;
class RectTransform;
}  // namespace Platform

namespace VelKit {

/// The half of a tutorial overlay that measures a target, and has the overlay's shader leave a hole over it.
///
/// The hole is in the local space of the canvas given, and stays where the target was at that call. It is written to
/// the overlay's material itself, so all images that share the material show it.
class GuideHole {
public:
    using CanvasRef = const Ref<Platform::Canvas>&;

    /// The target's rectangle.
    void Guide(CanvasRef targetCanvas, const Ref<SceneObject>& element);
    /// A circle as wide as the target. It leaves `width` and `height` alone.
    void GuideCircle(CanvasRef targetCanvas, const Ref<SceneObject>& element);
    /// A rounded rectangle, at least 120 by 60. `width` is what it has beyond that least width.
    void GuideCircleRect(CanvasRef targetCanvas, const Ref<SceneObject>& element);

    static Platform::Vec2 ScreenToCanvasPos(CanvasRef targetCanvas, Platform::Vec2 screenPoint);

    Platform::Vec3 center{0, 0, 0};
    float width = 0;
    float height = 0;
    Ref<Platform::RectTransform> target;
    /// The target's corners, clockwise from the bottom left: in the canvas, and on the screen.
    std::array<Platform::Vec3, 4> targetCenters{};
    std::array<Platform::Vec2, 4> screenPoints{};

protected:
    ~GuideHole() = default;

    virtual Ref<Platform::Material> OverlayMaterial() = 0;

    void CloseHole();
    /// Whatever the hole's shape, the target's rectangle counts, without its edges.
    bool IsInHole(Platform::Vec2 screenPoint) const;

private:
    /// Returns the target's size.
    Platform::Vec2 MeasureTarget(CanvasRef targetCanvas, const Ref<SceneObject>& element);
};

}  // namespace VelKit
