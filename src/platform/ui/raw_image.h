/*
 * Declares a graphic that stretches a chosen part of one texture over its rectangle, and falls
 * back on the main texture of `Graphic` when none is set.
 */
#pragma once

#include "platform/ui/graphic.h"

namespace Platform {

/// Shows any texture: a downloaded picture, a render texture, a video.
class RawImage : public Graphic {
public:
    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value) { Change(texture, std::move(value)); }
    Rect UvRect() const { return uvRect; }
    // A negative size is kept and mirrors the picture; `SetNativeSize` takes the absolute value.
    void SetUvRect(Rect value) { Change(uvRect, value); }

    Ref<Texture> MainTexture() const override { return texture ? texture : Graphic::MainTexture(); }
    void SetNativeSize() override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    friend void DescribeGraphics();

    Ref<Texture> texture;
    Rect uvRect = MeshBuilder::kWholeTexture;
};

}  // namespace Platform
