/*
 * Keeps one screen's size, margins, settings and flip in a single static state. The way the screen
 * is held is not stored but worked out from its shape and the flip flag, so `Resize` alone can
 * change it. `SetOrientation` goes the other way: it sets the flag, then swaps the sides through
 * `Resize` if the shape is wrong.
 */
#include "platform/render/screen.h"

#include "platform/core/error.h"
#include "platform/render/display.h"

namespace Platform::Screen {
namespace {

struct State {
    Settings settings;
    int width = 1280;
    int height = 720;
    Vec4 margins{0};
    bool isFlipped = false;  ///< Upside down in portrait; turned to the right in landscape.
};

State& TheState() {
    static State state;
    return state;
}

bool IsAllowed(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return GetSettings().allowPortrait;
        case ScreenOrientation::PortraitUpsideDown: return GetSettings().allowPortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft: return GetSettings().allowLandscapeLeft;
        default: return GetSettings().allowLandscapeRight;
    }
}

// The present way is tried first, so an allowed one is kept. With everything forbidden it is kept
// as well.
ScreenOrientation FirstAllowed() {
    using enum ScreenOrientation;
    for (ScreenOrientation candidate : {Orientation(), LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown}) {
        if (IsAllowed(candidate)) return candidate;
    }
    return Orientation();
}

}  // namespace

Settings& GetSettings() { return TheState().settings; }

int Width() { return TheState().width; }
int Height() { return TheState().height; }
Vec2 Size() { return Vec2(Width(), Height()); }

void Resize(int width, int height) {
    // One test of the smaller side and one of the larger cover both. It throws before anything is
    // stored, so the old size stays.
    if (std::min(width, height) < 1 || std::max(width, height) > Picture::kMaxSide) {
        throw ArgumentError("The screen cannot be {} x {} pixels", width, height);
    }
    TheState().width = width;
    TheState().height = height;
    Display::FitWindow();
}

Rect SafeArea() {
    const Vec4 margins = TheState().margins;
    // Margins of 40, 0, 40 and 20 on 1280 x 720 leave the corners (40, 0) and (1240, 700).
    return Rect::FromCorners({margins.x, margins.y}, Size() - Vec2(margins.z, margins.w));
}

void SetUnsafeMargins(float left, float bottom, float right, float top) {
    TheState().margins = {left, bottom, right, top};
}

ScreenOrientation Orientation() {
    using enum ScreenOrientation;
    // A square screen counts as landscape.
    if (Height() > Width()) return TheState().isFlipped ? PortraitUpsideDown : Portrait;
    return TheState().isFlipped ? LandscapeRight : LandscapeLeft;
}

void SetOrientation(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    if (orientation == Automatic) orientation = FirstAllowed();
    TheState().isFlipped = orientation == PortraitUpsideDown || orientation == LandscapeRight;
    const bool isPortrait = orientation == Portrait || orientation == PortraitUpsideDown;
    // 1280 x 720 turned to portrait becomes 720 x 1280. Between the two landscapes only the flag
    // changes.
    if (isPortrait != (Height() > Width())) Resize(Height(), Width());
}

}  // namespace Platform::Screen
