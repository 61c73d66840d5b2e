#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout.h"

namespace Platform {

enum class ImageType {
    Automatic,  ///< Sliced when the sprite has a border, else simple.
    Simple,
    Sliced,
    Filled,
};

enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Shows a sprite, or with none a rectangle of its colour. At 100 pixels per unit, a sprite's pixel is a canvas unit.
class Image : public Graphic, public LayoutSource {
public:
    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { Change(sprite, std::move(value)); }
    /// Shown in place of the sprite while it is set, as by a pressed button.
    const Ref<Sprite>& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> value) { Change(overrideSprite, std::move(value)); }

    ImageType Type() const { return type; }
    void SetType(ImageType value) { Change(type, value); }

    /// A simple or filled image keeps the sprite's shape inside the rectangle, placed by the pivot.
    bool PreservesAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }

    bool FillsCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { Change(fillCenter, value); }

    /// How much of a filled image shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { Change(fillMethod, value); }
    /// Where a round fill starts, in degrees clockwise from the top.
    float FillStartAngle() const { return fillStartAngle; }
    void SetFillStartAngle(float value) { Change(fillStartAngle, value); }

    Ref<Texture> MainTexture() const override;
    void SetNativeSize() override;
    LayoutSizes Measure(Axis axis) override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;
    void DropReferences() override;

private:
    friend void DescribeGraphics();

    const Ref<Sprite>& Shown() const { return overrideSprite ? overrideSprite : sprite; }
    bool IsSliced() const;
    Rect Area() const;
    void AddSlices(MeshBuilder& mesh) const;
    void AddFill(MeshBuilder& mesh, const Rect& uv) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    ImageType type = ImageType::Automatic;
    bool preserveAspect = false;
    bool fillCenter = true;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillStartAngle = 0;
};

}  // namespace Platform
