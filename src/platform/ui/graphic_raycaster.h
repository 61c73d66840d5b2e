#pragma once

#include <vector>

#include "platform/ui/canvas_modifier.h"

namespace Platform {

class Graphic;

/// Lets the pointer hit the graphics of the canvas on its object. A nested canvas needs one of its own.
class GraphicRaycaster : public CanvasModifier {};

struct GraphicHit {
    Ref<Graphic> graphic;
    Ref<Camera> camera;  ///< Empty on an overlay.
    Vec3 worldPosition{0, 0, 0};
};

/// Every raycast target under a screen point, front first, whether or not it has ink there. Masks, groups, the
/// graphic's own filter and the camera's culling mask are heeded. It needs no display, and no frame to have been drawn.
std::vector<GraphicHit> RaycastGraphics(Vec2 screenPoint);

}  // namespace Platform
