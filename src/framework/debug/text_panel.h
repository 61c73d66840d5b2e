#pragma once

#include <string_view>

#include "platform/gui/gui.h"
#include "platform/scene/component.h"

namespace VelKit {

/// What the console and the error panel share: a text over the whole screen, scrolled by holding one of two buttons.
/// The buttons are only drawn boxes; touches are tested against their rectangles, which count from the top left.
class TextPanel : public Platform::Component {
public:
    using Rect = Platform::Rect;

    void OnCreate() override { FollowScreen(); }
    void OnEnable() override { Platform::Gui::Pass() += {this, &TextPanel::RunGuiPass}; }
    void OnDisable() override { Platform::Gui::Pass() -= {this, &TextPanel::RunGuiPass}; }
    void OnFixedStep() override;

    Platform::Vec2 scrollPos{0, 0};
    Rect area;     ///< The screen.
    Rect display;  ///< The window on the text.
    Rect view;     ///< The whole text.
    Rect closeButton, upButton, downButton;
    bool isUp = false;
    bool isDown = false;
    bool isPauseAutoScroll = false;  ///< From a press on either scroll button until the end is reached.

protected:
    /// An override calls this one first.
    virtual void Resize(int width, int height);
    virtual void Draw() = 0;
    virtual void OnRelease() = 0;

    /// Edges count as inside.
    bool IsTouched(const Rect& button) const;
    /// Makes `view` as high as the text comes out, and no lower than the console's count of lines asks.
    void FitView(std::string_view text);
    void ScrollToEnd() { scrollPos = {0, EndPosition()}; }
    void DrawText(std::string_view text) const;

    Platform::Gui::Style fontStyle{{0.99609375f, 0.99609375f, 1, 1}, 16};

private:
    void FollowScreen();
    void RunGuiPass();
    void ReadTouch();
    void Scroll();
    float EndPosition() const;

    int screenW = 0;
    int screenH = 0;
    Platform::Vec2 touchPos{0, 0};
};

}  // namespace VelKit
