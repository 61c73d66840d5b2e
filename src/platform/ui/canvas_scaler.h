#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreen };

enum class ScreenMatch {
    WidthOrHeight,
    Expand,  ///< The canvas is never smaller than the reference resolution.
    Shrink,  ///< It is never larger.
};

/// Chooses the scale factor of the root canvas on its object. On a nested canvas it does nothing.
class CanvasScaler : public UiComponent {
public:
    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode value) { Change(scaleMode, value); }
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value) { Change(referenceResolution, value); }
    ScreenMatch GetScreenMatch() const { return screenMatch; }
    void SetScreenMatch(ScreenMatch value) { Change(screenMatch, value); }
    /// From 0, where the canvas has the reference width, to 1, where it has the reference height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { Change(match, value); }
    /// For the constant pixel size.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { Change(scaleFactor, value); }

    float ScaleFor(Vec2 screenSize) const;

protected:
    void OnEnable() override { OnSettingChanged(); }
    void OnSettingChanged() override;

private:
    friend void DescribeCanvases();

    ScaleMode scaleMode = ScaleMode::ScaleWithScreen;
    Vec2 referenceResolution{1280, 720};
    ScreenMatch screenMatch = ScreenMatch::WidthOrHeight;
    float match = 0;
    float scaleFactor = 1;
};

}  // namespace Platform
