/*
 * Draws a scrollable text panel and turns touches into scrolling. The GUI pass lays out the
 * rectangles again when the screen size has changed, then has the subclass draw. The fixed step
 * turns the first touch into isUp and isDown and moves scrollPos by them, which the next drawing
 * picks up.
 */
#include "framework/debug/text_panel.h"

#include "framework/debug/debug_console.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace VelKit {

using namespace Platform;

namespace {
constexpr float kScreensPerSecond = 0.5f;
}

void TextPanel::FollowScreen() {
    if (screenW == Screen::Width() && screenH == Screen::Height()) return;
    screenW = Screen::Width();
    screenH = Screen::Height();
    Resize(screenW, screenH);
}

void TextPanel::Resize(int width, int height) {
    // Whole-number division: 1920x1080 puts the buttons at y = 1080 - 90 = 990, each 192x36, just
    // below the text window, which ends at 36 + 945 = 981.
    const auto buttonAt = [&](float x) { return Rect(x, height - height / 12, width / 10, height / 30); };
    area = Rect(0, 0, width, height);
    display = Rect(width / 15, height / 30, width - 2 * width / 15, height - height / 8);
    upButton = buttonAt(0.3f * width);
    downButton = buttonAt(0.5f * width);
    closeButton = buttonAt(width - width / 5 - width / 10);
}

void TextPanel::RunGuiPass() {
    FollowScreen();
    Draw();
}

void TextPanel::OnFixedStep() {
    ReadTouch();
    Scroll();
}

bool TextPanel::IsTouched(const Rect& button) const {
    return glm::clamp(touchPos, button.Min(), button.Max()) == touchPos;
}

void TextPanel::ReadTouch() {
    if (Input::FixedStepTouches().empty()) return;
    const Touch touch = Input::FixedStepTouches().front();
    // Touches count from the bottom, the rectangles from the top: on a screen 1080 high, a touch
    // at 80 becomes 1000, within the buttons' 990 to 1026.
    touchPos = {touch.position.x, screenH - touch.position.y};
    const bool isOnUp = IsTouched(upButton);
    const bool isOnDown = IsTouched(downButton);

    if (touch.phase == TouchPhase::Ended) {
        if (isOnUp) isUp = false;
        if (isOnDown) isDown = false;
        OnRelease();
    } else if (touch.phase == TouchPhase::Began && (isOnUp || isOnDown)) {
        isPauseAutoScroll = true;
        isUp = isOnUp;
        isDown = isOnDown;
    }
}

void TextPanel::Scroll() {
    const float step = Clock::kFixedDeltaTime * screenH * kScreensPerSecond;
    if (isUp) scrollPos.y = std::max(scrollPos.y - step, 0.f);
    if (!isDown) return;
    // A step may pass the end: with the end at 575, 570 plus 10.8 gives 580.8. The next held step
    // sets it back to 575 and ends the pause of automatic scrolling.
    if (scrollPos.y < EndPosition()) {
        scrollPos.y += step;
    } else {
        ScrollToEnd();
        isPauseAutoScroll = false;
    }
}

float TextPanel::EndPosition() const { return view.height - display.height + DebugConsole::lineHeight; }

void TextPanel::FitView(std::string_view text) {
    view = display;
    view.height = std::max(DebugConsole::lineHeight * DebugConsole::perCharPixel_h,
                           Gui::LabelHeight(display.width, text, fontStyle));
}

void TextPanel::DrawText(std::string_view text) const {
    Gui::Box(area, "DebugConsole", fontStyle);
    Gui::Box(display);
    Gui::ScrollView(display, scrollPos, view, [&] { Gui::Label(view, text, fontStyle); });
    Gui::ButtonBox(closeButton, "关闭", fontStyle);
    Gui::ButtonBox(upButton, "上", fontStyle);
    Gui::ButtonBox(downButton, "下", fontStyle);
}

}  // namespace VelKit
