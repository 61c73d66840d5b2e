#pragma once

#include <string_view>

#include "fishing/vocabulary.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

/// What the adapters share.
namespace Fish::Design {

inline constexpr float kLongSide = 1136;
inline constexpr float kShortSide = 640;
inline constexpr float kRatio = kShortSide / kLongSide;

/// The scale at which something of that size just covers the area.
inline float ScaleToCover(Vec2 size, Vec2 area) {
    return area.x / area.y > size.x / size.y ? area.x / size.x : area.y / size.y;
}

/// The size of the canvas on the active object of that name or path. Throws when there is none.
inline Vec2 CanvasSize(std::string_view nameOrPath) {
    const Ref<SceneObject> object = Platform::Scene::Find(nameOrPath);
    const auto canvas = Platform::Require(object, nameOrPath).GetComponent<Platform::Canvas>();
    canvas->Fit();
    return canvas->GetRectTransform()->Size();
}

}  // namespace Fish::Design
