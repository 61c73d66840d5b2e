#pragma once

#include <vector>

#include "fishing/vocabulary.h"
#include "platform/ui/image.h"

namespace Fish {

/// Keeps the reference resolution of the canvas scaler beside it at the design size, and then posts "CANVAS_CHANGE".
class CanvasAdapter : public Component {
public:
    void OnEnable() override;
    void OnStart() override { Adapt({}); }
    void OnDisable() override;

private:
    void Adapt(Args);
};

/// Fits its rectangle to the canvas that it is in: when it is created, when it starts, and when the canvas changes.
class CanvasFollower : public Platform::UiComponent {
public:
    void OnCreate() override { Refit({}); }
    void OnEnable() override;
    void OnStart() override { Refit({}); }
    void OnDisable() override;

protected:
    virtual void Fit(const Ref<SceneObject>& canvas, Vec2 referenceResolution) = 0;

private:
    void Refit(Args);
};

/// Holds content that is laid out for 1920 x 1080. Its rectangle is either centred or stretched over its parent.
class HDAdapter : public CanvasFollower {
protected:
    void Fit(const Ref<SceneObject>& canvas, Vec2 referenceResolution) override;
};

/// Scales a background, keeping its shape, until it covers the canvas.
class UIBg : public CanvasFollower {
protected:
    void Fit(const Ref<SceneObject>& canvas, Vec2 referenceResolution) override;
};

/// Draws its stretched rectangle in to the part of the screen that no notch covers.
class UISafeArea : public Platform::UiComponent {
public:
    /// The safe part of a screen with a typical notch, in pixels.
    static Platform::Rect GetIPhoneXSafeRect();

    /// Makes a stretched child reach out to the whole screen again.
    void FixedBackground(const Ref<Platform::RectTransform>& background) const;

    void OnCreate() override;

    std::vector<Ref<Platform::Image>> Backgrounds;

private:
    Vec2 backgroundOffsetMin{};
    Vec2 backgroundOffsetMax{};
};

}  // namespace Fish
