/*
 * Draws the two debug buttons and the panels behind them. `Resize` places the buttons, `OnRelease`
 * turns a tap into a flag, and the next drawing of the matching button takes the flag and acts on
 * it. While a panel is open, `hideAll` keeps the two opening buttons off the screen. Both panels
 * share `isClose`, and each redraws its contents from shared text on every pass.
 */
#include "framework/debug/debug_panel_behaviour.h"

#include "framework/core/util.h"
#include "framework/debug/debug_console.h"
#include "platform/render/screen.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr int kTileFontSize = 19;

// Reads and clears in one step, so a tap acts once.
bool Take(bool& flag) { return std::exchange(flag, false); }

/// The hand of one seat, in a document that is a list of hands or has their numbers as keys.
const JsonArray* HandAt(const Json& hands, size_t seat) {
    // A list too short for the seat, a missing key and a value that is not a list all give null,
    // and the caller skips that row.
    const Json* hand = hands.is_array() ? hands.get_array().if_contains(seat) : FindMember(hands, std::to_string(seat));
    return hand ? hand->if_array() : nullptr;
}

}  // namespace

void DebugPanelBehaviour::Resize(int width, int height) {
    TextPanel::Resize(width, height);
    // On a screen of 1000 by 800 each button is 100 by 40, and the three stand at x = 0, 100 and
    // 333.
    const auto topButtonAt = [&](int x) { return Rect(x, 0, width / 10, height / 20); };
    debugButton = topButtonAt(0);
    gmTiles = topButtonAt(width / 10);
    closeGMButton = topButtonAt(width / 3);
    // Takes its size and height on the screen from `closeButton`, so the base class must have done
    // its layout first.
    clearButton = closeButton;
    clearButton.x = width / 10;
}

void DebugPanelBehaviour::OnRelease() {
    // With `|=`, a tap that is still waiting survives a later release elsewhere.
    isDebug |= IsTouched(debugButton);
    isGM |= IsTouched(gmTiles);
    isClose |= IsTouched(closeButton) || IsTouched(closeGMButton);
    isClear |= IsTouched(clearButton);
}

void DebugPanelBehaviour::Draw() {
    if (!hideAll) {
        Gui::ButtonBox(gmTiles, "查看所有牌型", fontStyle);
        showGMTiles |= Take(isGM);
    }
    if (showGMTiles) DrawTilePanel();
    // Tested again because `DrawTilePanel` has just changed it: an open tile panel hides the log
    // button in the same pass, and closing it brings the button back.
    if (!hideAll) {
        Gui::ButtonBox(debugButton, "查看Log", fontStyle);
        showConsole |= Take(isDebug);
    }
    if (showConsole) DrawLogPanel();
}

void DebugPanelBehaviour::DrawTilePanel() {
    DrawTiles();
    Gui::ButtonBox(closeGMButton, "关闭", fontStyle);
    hideAll = showGMTiles = !Take(isClose);
}

void DebugPanelBehaviour::DrawTiles() const {
    // Text that does not parse draws no tiles, but the panel keeps its close button.
    const std::optional<Json> hands = TryParseJson(Util::gmPlayerTiles);
    if (!hands) return;

    const int width = Screen::Width(), height = Screen::Height();
    // Seats 1 and 3 run down in steps of 30, and seat 2 runs across in steps of 45. At 1200 by 800
    // they start at (900, 70), (370, 200) and about (267, 70).
    const struct {
        size_t seat;
        Vec2 first, step;
    } rows[] = {
        {1, {width - width / 4, 70}, {0, 30}},
        {2, {70 + width / 4, height / 4}, {45, 0}},
        {3, {width / 4.5f, 70}, {0, 30}},
    };
    for (const auto& row : rows) {
        const JsonArray* hand = HandAt(*hands, row.seat);
        if (!hand) continue;
        Vec2 corner = row.first;
        for (const Json& tile : *hand) {
            Gui::ButtonBox(Rect(corner.x, corner.y, width / 30, height / 30), TextForm(tile),
                           {fontStyle.color, kTileFontSize});
            corner += row.step;
        }
    }
}

void DebugPanelBehaviour::DrawLogPanel() {
    const float earlierHeight = view.height;
    FitView(DebugConsole::ConsoleLogInfo);
    // New glyphs arrive a frame after their text, and may make it higher.
    const bool hasGrown = view.height > earlierHeight;
    // `LogSwitch` clears what it reads, so it comes after the pause test: an entry that arrives
    // during a pause still causes a scroll once the pause ends.
    if (autoScrollToEnd && !isPauseAutoScroll && (DebugConsole::LogSwitch() || hasGrown)) ScrollToEnd();

    DrawText(DebugConsole::ConsoleLogInfo);
    Gui::ButtonBox(clearButton, "清除", fontStyle);
    hideAll = showConsole = !Take(isClose);
    if (Take(isClear)) DebugConsole::Clear();
}

}  // namespace VelKit
