/*
 * Keeps the margin for a screen notch and the table's measurements in step with the device.
 * OnStart sets both up. After that, OnUpdate polls the orientation and refreshes the margin when
 * it changes, while a canvas change event makes Position measure again.
 */
#include "fishing/table/space/ui.h"

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/sdk_interface.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/game_logger.h"
#include "fishing/table/space/position.h"
#include "platform/host/device.h"

namespace Fish {

using namespace Platform;

namespace {

std::string_view NameOf(ScreenOrientation orientation) {
    // Indexed by distance from Portrait, so the names must keep the enumerators' order.
    constexpr std::array kNames{"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
    return At(kNames, static_cast<int>(orientation) - static_cast<int>(ScreenOrientation::Portrait));
}

std::string TextOf(const Rect& area) {
    return Format("(x:{0:f2}, y:{1:f2}, width:{2:f2}, height:{3:f2})", area.x, area.y, area.width, area.height);
}

}  // namespace

void UI::UpdateSafeArea() {
    const Ref<SDKInterface> sdk = FrameworkHost::Sdk();
    const int notchSize = sdk ? sdk->GetScreenNotchSize() : 0;
    // All three are cleared first, so the side that had the notch before a rotation doesn't keep
    // its margin.
    leftSpace = rightSpace = topSpace = 0;

    const ScreenOrientation orientation = Screen::Orientation();
    // A reference to the one margin that applies; both portrait orientations use the top. The
    // clamp below writes through it and limits the notch to SpaceOffset.
    float& space = orientation == ScreenOrientation::LandscapeLeft    ? leftSpace
                   : orientation == ScreenOrientation::LandscapeRight ? rightSpace
                                                                      : topSpace;
    space = Clamp(static_cast<float>(notchSize), 0, SpaceOffset);
    GameLogger::InfoFormat(
        "UI Device model={0}, notchSize={1}, Orientation={2}, safeArea={3}, leftSpace={4}, "
        "rightSpace={5}",
        Device::Current().model, notchSize, NameOf(orientation), TextOf(Screen::SafeArea()), leftSpace, rightSpace);
}

void UI::OnEnable() { EventCenter::Listen(Events::EVT_CANVAS_CHANGE, {this, &UI::OnCanvasChange}); }
// Must name the same object and method as OnEnable.
void UI::OnDisable() { EventCenter::Ignore(Events::EVT_CANVAS_CHANGE, {this, &UI::OnCanvasChange}); }

void UI::OnCanvasChange(Args) { Position::Init(); }

void UI::OnStart() {
    // Stored first, so that OnUpdate doesn't report the initial orientation as a change.
    seenOrientation = Screen::Orientation();
    UpdateSafeArea();
    Position::Init();
}

void UI::OnUpdate() {
    if (seenOrientation == Screen::Orientation()) return;
    seenOrientation = Screen::Orientation();
    // Runs before the event, so listeners find the new margins.
    UpdateSafeArea();
    EventCenter::Trigger(Events::DEVICE_ORIENTATION);
}

}  // namespace Fish
