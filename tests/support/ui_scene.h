#pragma once

#include <algorithm>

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

/// The colour of the crowded screen's tiles, which their texture has everywhere.
inline constexpr uint8_t kTileBytes[] = {0, 0, 153, 255};
inline constexpr Platform::Color kTileColor = Platform::Color::FromBytes(0, 0, 153);

/// Fills 1280 x 720 with 150 tiles, each an image from one texture under a caption.
inline void AddCrowdedScreen(const Platform::Ref<Platform::SceneObject>& parent) {
    using namespace Platform;
    Picture plain(256, 256);
    for (int pixel = 0; pixel < 256 * 256; ++pixel) {
        std::ranges::copy(kTileBytes, plain.At(pixel % 256, pixel / 256));
    }
    const auto atlas = Make<PixelTexture>(std::move(plain));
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
