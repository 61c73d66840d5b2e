/*
 * Tests the on-screen debug console, the panel that shows other players' tiles, and the panel that
 * shows caught errors. Log entries reach the panels from any thread, but those of other threads
 * appear only once the main thread runs frames. The tests press the real buttons through simulated
 * touches and judge the drawing by counting or sampling pixels. ErrorReport is tested on its own:
 * it turns a log entry into the name, reason and trace that the error panel shows.
 */
#include <thread>

#include "framework/core/util.h"
#include "framework/debug/debug_console.h"
#include "framework/debug/debug_panel_behaviour.h"
#include "framework/debug/error_catch_panel_behaviour.h"
#include "framework/debug/error_report.h"
#include "framework/ports.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/script/lua_state.h"
#include "support/frames.h"
#include "support/pixels.h"
#include "support/touch.h"

using namespace Platform;
using namespace VelKit;
using namespace Testing;

namespace {

// Button rectangles count y from the top of the screen and touches from the bottom, hence the
// subtraction.
Vec2 MiddleOf(const Rect& button) { return {button.Center().x, Screen::Height() - button.Center().y}; }

void Press(const Rect& button) {
    Tap(MiddleOf(button));
    RunFrames(4);
}

TEST(DebugConsole, WrapsCountsAndColoursEntries) {
    // Comes before Init and must leave no trace: the text checked below starts with the entry
    // logged after it.
    DebugConsole::Log("too early", 0);
    Screen::Resize(1920, 1080);
    Util::SetDebugMode(true);
    DebugConsole::Init();
    ASSERT_EQ(Scene::FindComponents<DebugPanelBehaviour>().size(), 1u);
    EXPECT_EQ(DebugConsole::perCharCountInLine, 213);
    const auto panel = Scene::FindComponent<DebugPanelBehaviour>();
    // The margins are equal on both sides: 128 + 1664 + 128 = 1920. The display ends at 36 + 945 =
    // 981, just above the close button at 990.
    EXPECT_EQ(panel->display, (Rect{128, 36, 1664, 945}));
    EXPECT_EQ(panel->closeButton, (Rect{1344, 990, 192, 36}));

    // The empty line in the middle is dropped, so the entry ends up as two lines.
    DebugConsole::Log("a\r\n\r\nb", 1);
    // 5 is not a known level, so the entry is ignored and the text still ends with "b".
    DebugConsole::Log("dropped", 5);
    EXPECT_EQ(DebugConsole::lineHeight, 4);
    EXPECT_TRUE(DebugConsole::ConsoleLogInfo.starts_with("<color=#FFA500>["));
    EXPECT_TRUE(DebugConsole::ConsoleLogInfo.ends_with("] a\r\nb\r\n</color>"));

    DebugConsole::perCharCountInLine = 10;
    std::string wrapped;
    // The 25 characters break after the ten Chinese ones and again after eight letters. The seven
    // left over form the third line and get no break behind them.
    EXPECT_EQ(DebugConsole::CountLine("一二三四五六七八九十abcdefghijklmno", wrapped), 3);
    EXPECT_EQ(wrapped, "一二三四五六七八九十\r\nabcdefgh\r\nijklmno");
}

TEST(DebugConsole, HearsTheLogOfOtherThreadsOnTheMainOne) {
    DebugConsole::Init();
    std::jthread([] { Log::Warning("from afar"); }).join();
    // The thread has been joined, so its entry exists by now. It is waiting for the main thread's
    // next frame, and a text that is still empty shows that.
    EXPECT_EQ(DebugConsole::ConsoleLogInfo, "");
    RunFrames();
    EXPECT_TRUE(DebugConsole::ConsoleLogInfo.starts_with("<color=#FFD700>"));
    EXPECT_TRUE(Contains(DebugConsole::ConsoleLogInfo, "from afar"));
}

struct DebugPanels : PixelTest {
    DebugPanels() : PixelTest(640, 360) {}
};

TEST_F(DebugPanels, TheLogFollowsItsEndUntilScrolledByHand) {
    DebugConsole::Init();
    const auto panel = Scene::FindComponent<DebugPanelBehaviour>();
    for (int i = 0; i < 30; ++i) DebugConsole::Log(i, DebugConsole::kInfo);
    // Solid blocks in the error colour give the last line red pixels that can be counted, which
    // tells whether it is in view.
    DebugConsole::Log("████", DebugConsole::kError);
    // The comma makes the picture be taken first; the count then works on the fresh one.
    const auto showsLastLine = [&] { return Shoot(), CountPixels(kRed, 0.1f) > 0; };
    EXPECT_FALSE(showsLastLine());
    Press(panel->debugButton);
    EXPECT_TRUE(showsLastLine());

    const float end = panel->scrollPos.y;
    PressAt(MiddleOf(panel->upButton));
    RunSeconds(1);
    ReleaseAt(MiddleOf(panel->upButton));
    DebugConsole::Log("more", DebugConsole::kInfo);
    EXPECT_FALSE(showsLastLine());
    // One second on the button scrolls by about 180, and the entry added since then has not pulled
    // the view back to the end.
    EXPECT_NEAR(panel->scrollPos.y, end - 180, 8);

    PressAt(MiddleOf(panel->downButton));
    // Half a second longer than the way up, which is enough to reach the end again despite the
    // added line. Arriving there switches the automatic scrolling back on.
    RunSeconds(1.5);
    ReleaseAt(MiddleOf(panel->downButton));
    EXPECT_FALSE(panel->isPauseAutoScroll);
    EXPECT_TRUE(showsLastLine());

    Press(panel->clearButton);
    EXPECT_EQ(panel->view.height, 0);
    Press(panel->closeButton);
    EXPECT_FALSE(panel->showConsole);
}

TEST_F(DebugPanels, TheTilePanelShowsTheOtherSeats) {
    DebugConsole::Init();
    const auto panel = Scene::FindComponent<DebugPanelBehaviour>();
    // Positions are given from the top left, while pixels are counted from the bottom. The few
    // pixels added land inside the tile instead of on its edge.
    const auto hasTileAt = [&](int x, int y) { return Shoot(), PixelAt(x + 2, 360 - y - 6).b > 0.1f; };
    // One hand is empty and another holds a text in place of numbers, and the panel has to take
    // both.
    Util::gmPlayerTiles = R"([[9], [1, 2], [], ["东"]])";
    Press(panel->gmTiles);
    EXPECT_TRUE(hasTileAt(480, 100));
    EXPECT_FALSE(hasTileAt(480, 130));
    EXPECT_FALSE(hasTileAt(230, 90));
    EXPECT_TRUE(hasTileAt(142, 70));
    Press(panel->closeGMButton);
    EXPECT_FALSE(hasTileAt(480, 100));
}

TEST(ErrorReport, ReadsNameReasonAndTraceFromTheLog) {
    const struct {
        LogEntry entry;
        const char *name, *reason, *trace;
    } cases[] = {
        {{LogLevel::Error, "KeyError:  no: such key ",
          "  at Platform::Error::Error() at /w/src/e.cpp:1\n  at A::B(int) at /w/src/a.cpp:7\n  at main in /bin/x\n",
          true},
         "KeyError",
         "no: such key",
         "A.B(int) (at /src/a.cpp:7)\nmain\n"},
        {{LogLevel::Error, "Unhandled Exception: A.B.OddException: why at C:D () [0x00000] at E..ctor ()", "old"},
         "OddException",
         "why",
         "old\nC.D ()\n"},
        {{LogLevel::Error, "Plain: words", "X:Y (at C:/game/Assets/a.lua:3)"},
         "PlatformError",
         "Plain: words",
         "X.Y (at /Assets/a.lua:3)\n"},
    };
    // In the first case the frame of the error's own constructor is left out, "::" becomes "." and
    // the path is cut to start at /src. In the second the trace hidden in the message is split off
    // and put after the entry's own, without the constructor frame, and the name loses its prefix.
    // In the third "Plain" is not taken for an error name, so the whole message stays as the
    // reason under the general name.
    for (const auto& [entry, name, reason, trace] : cases) {
        const ErrorReport report = ErrorReport::Of(entry);
        EXPECT_EQ(report.name, name);
        EXPECT_EQ(report.reason, reason);
        EXPECT_EQ(report.trace, trace);
    }
}

TEST_F(DebugPanels, TheErrorPanelShowsOneReportAtATime) {
    using Panel = ErrorCatchPanelBehaviour;
    // Without debug mode Init creates no panel.
    Panel::Init();
    EXPECT_FALSE(Scene::FindComponent<Panel>());
    FrameworkPorts::Get().config.isDebug = [] { return true; };
    Panel::Init();
    const auto panel = Scene::FindComponent<Panel>();

    Log::Warning("a warning");
    Log::Error("Material doesn't have a texture property '_MainTex'");
    Log::Write({LogLevel::Error, "KeyError: fishing", "  at Fish::Global::Update()", true});
    // None of the three is shown: one is a warning, one the complaint about a missing texture
    // property, and one an error traced to Fish::Global::Update.
    EXPECT_EQ(Panel::errorInfo, "");

    Guard("a test", [] { Make<LuaState>()->DoString("local function deal() error('no tiles') end deal()"); });
    // A report stays until it is closed, so this error is not shown and does not replace the
    // first.
    Log::Error("second");
    const std::vector<std::string> parts = Split(Panel::errorInfo, " \n");
    EXPECT_TRUE(parts.front().starts_with("ScriptError  ") && parts.front().ends_with("no tiles")) << parts.front();
    EXPECT_TRUE(Contains(Panel::errorInfo, "in function 'deal'")) << Panel::errorInfo;
    EXPECT_FALSE(Contains(Panel::errorInfo, "second"));

    Press(panel->closeButton);
    EXPECT_FALSE(Panel::showConsole);
    // The forty line breaks make the report taller than the display, so the view has to grow
    // beyond it.
    std::jthread([] { Log::Error("third" + std::string(40, '\n') + "end"); }).join();
    RunFrames(3);
    EXPECT_TRUE(Panel::errorInfo.starts_with("PlatformError  third"));
    EXPECT_GT(panel->view.height, panel->display.height);

    Press(panel->closeButton);
    // After this the panel no longer takes in errors, unlike after a press on the close button,
    // which left it ready for "third".
    Panel::Close();
    Log::Error("unheard");
    EXPECT_EQ(Panel::errorInfo, "");
}

}  // namespace
