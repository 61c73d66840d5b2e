#pragma once

#include "framework/vocabulary.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"

namespace VelKit {

/// Applies a rule when it is created, and again in each frame that finds the screen at another size.
template <class Base>
class ScreenFollower : public Base {
public:
    /// Applies the rule now.
    virtual void changeSize() = 0;

    void OnCreate() override {
        Base::OnCreate();
        Follow();
    }

    void OnUpdate() override {
        if (lastSize != Platform::Screen::Size()) Follow();
    }

private:
    void Follow() {
        lastSize = Platform::Screen::Size();
        changeSize();
    }

    Platform::Vec2 lastSize{0, 0};
};

/// Scales the hall's canvases from 1664 x 752: by height on screens wider than the design ratio, and otherwise mostly
/// by width.
class MCanvasScaler : public ScreenFollower<Platform::CanvasScaler> {
public:
    void changeSize() override;

    float scale = 0;  ///< The screen's long side over its short side.
};

/// Scales a full-screen background so that it covers the screen.
class UIBgScaler : public ScreenFollower<Platform::Component> {
public:
    void changeSize() override;
    void OnFocus(bool) override { changeSize(); }

    /// The height of the picture, in canvas units.
    float GetRealH(bool isPad) const;

    /// Without one, the scaler beside the window manager's backgrounds counts.
    Ref<MCanvasScaler> scaler;
    /// Marks the loading window's background, which follows the same rule.
    bool isLoading = false;
    /// The picture has room for screens narrower than the design ratio.
    bool isBasePadBg = false;
    float scale = 1;

private:
    float Match() const;
};

/// Shrinks a background on screens narrower than 2:1. On others its scale stays as it is.
class UIBgSpecialScaler : public ScreenFollower<Platform::Component> {
public:
    void changeSize() override;

    float scale = 1;
};

}  // namespace VelKit
