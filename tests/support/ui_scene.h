#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Testing {

/// An overlay canvas that receives the pointer, with one pixel to the unit.
inline Platform::Ref<Platform::Canvas> AddRootCanvas() {
    const auto object = Platform::SceneObject::Create("Canvas");
    object->AddComponent<Platform::GraphicRaycaster>();
    return object->AddComponent<Platform::Canvas>();
}

/// A new child with a `T`. The area counts from the bottom left corner of the parent.
template <class T>
Platform::Ref<T> AddAt(const Platform::Ref<Platform::SceneObject>& parent, Platform::Rect area) {
    const auto object = Platform::SceneObject::Create("Element", parent);
    const auto rect = Platform::RectTransform::Of(object);
    rect->SetAnchorPreset(Platform::AnchorPreset::BottomLeft);
    rect->SetOffsets(area.Min(), area.Max());
    return object->GetOrAddComponent<T>();
}

/// Fills 1280 x 720 with 150 tiles, each an image from one texture under a caption.
inline void AddCrowdedScreen(const Platform::Ref<Platform::SceneObject>& parent) {
    using namespace Platform;
    const auto atlas = Make<PixelTexture>(256, 256);
    for (int i = 0; i < 150; ++i) {
        const Vec2 cell(i % 15, i / 15);
        const auto image = AddAt<Image>(parent, {cell.x * 85, cell.y * 72, 80, 68});
        image->SetSprite(Make<Sprite>(atlas, Rect{cell.x * 16, cell.y * 16, 16, 16}, Vec2(0.5f), 100, Vec4(i % 2 * 4)));
        const auto caption = AddAt<Label>(image->Node(), {0, 0, 80, 30});
        caption->SetFontSize(18);
        caption->SetText(fmt::format("金币 {}", i));
    }
}

}  // namespace Testing
