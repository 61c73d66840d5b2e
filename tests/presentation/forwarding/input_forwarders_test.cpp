/*
 * Taps and drags on canvas nodes and checks which listening components are told, through a log of
 * words or a count.
 */
#include "presentation/forwarding/input_forwarders.h"

#include "presentation/forwarding/ui_raycaster.h"
#include "support/overlay_test.h"

using namespace Halmora;
using namespace Platform;
using namespace Testing;

namespace {

using Forwarding = OverlayTest;

TEST_F(Forwarding, SharesAPressAndADragBetweenAButtonAndItsParent) {
    std::string heard;
    const auto note = [&](const char* word) { return [&heard, word](PointerNotice) { heard += word; }; };
    const Node list = Add("list", {0, 0, 300, 100});
    const auto parent = list->AddComponent<BehaviourEvent>();
    parent->OnBeginDragCallback = note("begin ");
    parent->OnEndDragCallback = note("end ");
    const auto button = Add("button", {0, 0, 100, 100}, list)->AddComponent<ButtonListener>();
    button->OnPointDown = note("down ");
    button->OnPointClick = note("click ");

    Tap(Vec2(50, 50));
    // The drag starts on the button and ends on the list beside it: the button hears a second down
    // but no click, while its parent gets the begin and the end.
    Drag({50, 50}, {250, 50});
    EXPECT_EQ(heard, "down click down begin end ");
}

TEST_F(Forwarding, ReportsAPressOnlyOutsideWhatIsWatched) {
    int breaks = 0;
    const Node menu = Add("menu", {0, 0, 100, 100});
    Add("item", {50, 0, 100, 100}, menu);
    const auto watcher = canvas->AddComponent<UIRaycaster>();
    watcher->AddMonitorElement(menu);
    watcher->BreakEvent = [&] { ++breaks; };

    // 25 and 75 lie in the menu, the latter on its item; 125 and 300 lie past its 100 and count
    // once each.
    const std::pair<float, int> breaksAtX[] = {{25, 0}, {75, 0}, {125, 1}, {300, 1}};
    for (const auto& [x, expected] : breaksAtX) {
        breaks = 0;
        Tap(Vec2(x, 50));
        EXPECT_EQ(breaks, expected) << x;
    }
}

}  // namespace
