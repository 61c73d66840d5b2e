/*
 * Chooses which ways the screen may turn and posts DEVICE_ORIENTATION when its shape may have
 * changed. SetOrientation sets a deadline one second ahead, and OnUpdate posts at a change of size
 * or at that deadline, whichever comes first, dropping the deadline either way.
 */
#include "fishing/table/space/view.h"

#include "fishing/shell/event_center.h"
#include "platform/core/clock.h"
#include "platform/storage/settings.h"

namespace Fish {

using namespace Platform;

namespace {

bool isLandscapeEnabled = false;
/// When to announce the orientation, should no change of size do it first.
std::optional<double> announceAt;

void AllowTurning(bool landscape, bool portrait) {
    Screen::Settings& settings = Screen::GetSettings();
    settings.allowLandscapeLeft = settings.allowLandscapeRight = landscape;
    settings.allowPortrait = portrait;
    settings.allowPortraitUpsideDown = false;
}

}  // namespace

void View::OnCreate() {
    isLandscapeEnabled = true;
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    AllowTurning(true, false);
}

void View::SetOrientation(bool supportLandscape, bool supportPortrait) {
    AllowTurning(supportLandscape, supportPortrait);
    if (supportLandscape) {
        if (!std::exchange(isLandscapeEnabled, true)) Settings::SetInt("enable_screen_landscape", 1);
        // With portrait ruled out, an upright screen is put into landscape before turning is
        // handed to Automatic.
        if (!supportPortrait && IsPortrait()) Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        Screen::SetOrientation(ScreenOrientation::Automatic);
    } else {
        Screen::SetOrientation(supportPortrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
    }
    announceAt = Clock::Time() + 1;
}

void View::OnUpdate() {
    const bool isDue = announceAt && Clock::HasReached(Clock::Time(), *announceAt);
    // seenSize starts at zero, so the first update on a real screen posts too.
    if (seenSize == Screen::Size() && !isDue) return;
    seenSize = Screen::Size();
    announceAt.reset();
    EventCenter::Post(Events::DEVICE_ORIENTATION);
}

}  // namespace Fish
