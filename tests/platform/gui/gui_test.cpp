/*
 * Draws an immediate-mode window off screen and counts red pixels to prove that text is coloured,
 * scrolled and clipped. The callback added to Gui::Pass issues the controls again for each frame,
 * so a change to the scroll position shows in the next one.
 */
#include "platform/gui/gui.h"

#include <gmock/gmock.h>

#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "support/frames.h"
#include "support/logged.h"

using namespace Platform;

namespace {

/// How many pixels are red in an area counted from the top left.
int RedIn(const Picture& frame, const Rect& area) {
    int count = 0;
    for (int y = area.y; y < area.Max().y; ++y) {
        for (int x = area.x; x < area.Max().x; ++x) {
            // The picture's rows run from the bottom up: with a height of 240, y = 0 reads row
            // 239.
            const uint8_t* pixel = frame.At(x, frame.height - 1 - y);
            // The loose limits also accept the softened edges of letters.
            count += pixel[0] > 150 && pixel[1] < 80;
        }
    }
    return count;
}

}  // namespace

TEST(Gui, DrawsColouredChineseInsideAScrolledWindowOnly) {
    Testing::Logged logged;
    Screen::Resize(320, 240);
    Display::Open({.offScreen = true});
    const Rect window{20, 40, 200, 36};
    Vec2 scroll(0);
    Gui::Pass() += [&] {
        Gui::Box({0, 0, 320, 240}, "日志");
        Gui::ScrollView(window, scroll, {0, 0, 200, 72}, [] {
            Gui::Label({0, 0, 200, 72}, "一\r\n二\r\n三\r\n<color=#FF0000>错误错误</color>");
        });
        Gui::ButtonBox({20, 180, 100, 36}, "关闭");
    };

    Testing::RunFrames(2);
    // The red line lies 54 to 72 down the content, below the 36 that the window shows.
    EXPECT_EQ(RedIn(Display::ReadFrame(), {0, 0, 320, 240}), 0);

    // Far past the end, so it must be held to 72 - 36 = 36. That puts the red line at 40 + 54 - 36
    // = 58.
    scroll.y = 1000;
    Testing::RunFrames();
    const Picture frame = Display::ReadFrame();
    EXPECT_GT(RedIn(frame, {20, 58, 70, 18}), 50);
    // Equal counts mean that no red was drawn outside that line.
    EXPECT_EQ(RedIn(frame, {20, 58, 70, 18}), RedIn(frame, {0, 0, 320, 240}));
    EXPECT_THROW(Gui::Label("outside the pass"), StateError);
    EXPECT_THAT(logged.Errors(), testing::IsEmpty());
    Display::Close();
}
