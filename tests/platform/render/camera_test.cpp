/*
 * Checks how a camera maps points between world and screen, how the screen's size follows its
 * orientation, and how a display opens, turns and fails to open. The screen's size is set first in
 * the tests that depend on it, as the expected pixels and margins are worked out from it.
 */
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "support/frames.h"
#include "support/pixels.h"

using namespace Platform;

namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // Accepts a distance below 0.01, which leaves room for rounding.
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

}  // namespace

TEST(Camera, ConvertsBetweenTheWorldAndTheScreen) {
    Screen::Resize(200, 100);
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->Node()->SetPosition({1, 2, 3});
    camera->Node()->SetLocalEulerAngles({0, 90, 0});  // Looks along +x, with -z to its right.
    // The scale must have no effect on the conversions.
    camera->Node()->SetLocalScale(Vec3(7));

    camera->fieldOfView = 90;
    // The point is 10 ahead, 10 to the right and 5 up. At 90 degrees, 10 units fill half the
    // height of 50 pixels, so a unit is 5 pixels: 100 + 50 and 50 + 25.
    EXPECT_THAT(camera->WorldToScreenPoint({11, 7, -7}), IsAt(150, 75, 10));
    EXPECT_THAT(camera->ScreenToWorldPoint({150, 75, 10}), IsAt(11, 7, -7));
    EXPECT_THAT(camera->ScreenPointToRay({150, 50}).direction, IsAt(0.707f, 0, -0.707f));

    camera->orthographic = true;
    // Here a unit is 10 pixels at every depth: 100 + 100 and 50 + 50.
    EXPECT_THAT(camera->WorldToScreenPoint({11, 7, -7}), IsAt(200, 100, 10));
    EXPECT_THAT(camera->ScreenToWorldPoint({0, 0, 0}), IsAt(1, -3, 13));
    camera->viewport = {0.5f, 0, 0.5f, 1};
    // The viewport is the right half, with its middle at 150. The point is 5 units to the left,
    // which gives 150 - 50.
    EXPECT_THAT(camera->WorldToScreenPoint({11, 2, 8}), IsAt(100, 50, 10));
}

TEST(Screen, SwapsItsSidesWhenItTurnsBetweenLandscapeAndPortrait) {
    using enum ScreenOrientation;
    Screen::Resize(200, 100);
    Screen::SetOrientation(LandscapeRight);
    EXPECT_EQ(Screen::Width(), 200);
    Screen::SetOrientation(Portrait);
    // Automatic keeps the current orientation while it is allowed, and leaves it once portrait is
    // ruled out below.
    Screen::SetOrientation(Automatic);
    EXPECT_EQ(Screen::Size(), Vec2(100, 200));
    EXPECT_EQ(Screen::Orientation(), Portrait);

    Screen::GetSettings().allowPortrait = false;
    Screen::SetOrientation(Automatic);
    EXPECT_EQ(Screen::Orientation(), LandscapeLeft);
    Screen::SetUnsafeMargins(10, 0, 20, 5);
    // The width is 200 - 10 - 20 and the height 100 - 5.
    EXPECT_EQ(Screen::SafeArea(), (Rect{10, 0, 170, 95}));
}

TEST(Display, AWindowFollowsTheScreenAsItTurns) {
    Screen::Resize(64, 32);
    Display::Open({});
    SceneObject::Create()->AddComponent<Camera>()->backgroundColor = Testing::kRed;
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Testing::RunFrames(2);
    const Picture frame = Display::ReadFrame();
    EXPECT_EQ(frame.height, 64);
    // The last pixel of a frame of 32 x 64, which an unturned one of 64 x 32 would not have.
    EXPECT_EQ(*frame.At(31, 63), 255);
    Display::Close();
}

TEST(Display, SaysWhatToInstallWhenThereIsNoContext) {
    // Has to be set before opening, and makes the load of the EGL library fail. It lasts as long
    // as the process.
    setenv("SDL_VIDEO_EGL_DRIVER", "no-such-library.so", 1);
    EXPECT_THAT([] { Display::Open({.offScreen = true}); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("install libegl-mesa0")));
    EXPECT_FALSE(Display::IsOpen());
}
