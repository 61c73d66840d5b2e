#pragma once

#include "platform/core/math.h"

namespace Platform {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

/// The surface that cameras draw on, in pixels from the bottom left. It has a size, 1280 x 720 at first, whether or not
/// a display is open.
namespace Screen {

struct Settings {
    /// What `ScreenOrientation::Automatic` may choose.
    bool allowPortrait = true;
    bool allowPortraitUpsideDown = true;
    bool allowLandscapeLeft = true;
    bool allowLandscapeRight = true;

    int targetFrameRate = -1;  ///< The main loop's cap in frames a second; 0 or less leaves the choice to the loop.
    bool neverSleep = false;
    bool runInBackground = false;
    float dpi = 160;
};

Settings& GetSettings();

int Width();
int Height();
Vec2 Size();

/// Sets the size, and the window's when there is one. Throws `ArgumentError` on a size that no picture can have.
void Resize(int width, int height);

/// The part that no notch covers.
Rect SafeArea();
void SetUnsafeMargins(float left, float bottom, float right, float top);

/// The way the screen is held now, which follows its shape; never `Automatic`.
ScreenOrientation Orientation();

/// Turns the screen, swapping its sides when it goes between landscape and portrait. `Automatic` turns it only when
/// the settings do not allow the way it is held.
void SetOrientation(ScreenOrientation orientation);

}  // namespace Screen
}  // namespace Platform
