#pragma once

#include "platform/render/screen.h"
#include "platform/scene/component.h"

namespace Fish {

/// The way the screen is held, and the design size that goes with it.
class View : public Platform::Component {
public:
    /// Upside down does not count.
    static bool IsPortrait() { return Platform::Screen::Orientation() == Platform::ScreenOrientation::Portrait; }

    static int UIWidth() { return IsPortrait() ? 640 : 1136; }
    static int UIHeight() { return IsPortrait() ? 1136 : 640; }
    static int UIWidthHD() { return IsPortrait() ? 1080 : 1920; }
    static int UIHeightHD() { return IsPortrait() ? 1920 : 1080; }

    /// Says which ways the screen may turn; with neither, it is fixed in landscape. "DEVICE_ORIENTATION" is posted
    /// when the size changes, or else a second later.
    static void SetOrientation(bool supportLandscape, bool supportPortrait);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Platform::Vec2 seenSize{};
};

}  // namespace Fish
