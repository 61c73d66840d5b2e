/*
 * Drags, flings and wheels a scroll view and checks where its content comes to rest. The fixture
 * leaves 2,000 - 400 = 1,600 to scroll, so the content's left edge runs from 0 to -1,600. The
 * tests let simulated time pass, because coasting and springing back happen over several frames.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/ui/widgets/scrollbar.h"
#include "support/overlay_test.h"

using namespace Platform;
using namespace Testing;

namespace {

/// A viewport 400 wide over content 2,000 wide, at its left end.
struct Scrolling : OverlayTest {
    Scrolling() {
        view->content = RectTransform::Of(Add("content", {0, 0, 2000, 200}, view->Node()));
        view->vertical = false;
        RunFrames();
    }

    float Left() const { return view->content->OffsetMin().x; }

    Ref<ScrollView> view = Add("view", {0, 0, 400, 200})->AddComponent<ScrollView>();
};

}  // namespace

TEST_F(Scrolling, FollowsADragOnItsAxisAndCoastsToRest) {
    PressAt({380, 100});
    for (float x = 360; x >= 160; x -= 20) MoveTo({x, x / 2});
    // The drag begins with the first move, to 360, and is measured from there: 360 - 160 = 200.
    // The vertical part is ignored.
    EXPECT_EQ(view->content->OffsetMin(), Vec2(-200, 0));

    ReleaseAt({160, 80});
    RunSeconds(5);
    EXPECT_LT(Left(), -500);
    EXPECT_EQ(view->velocity.x, 0);

    int changes = 0;
    view->valueChanged += [&](Vec2) { ++changes; };
    // At rest no frame may report a change, so the only one comes from the new position: 0.25 of
    // 1,600 is 400.
    RunFrames(5);
    view->SetHorizontalPosition(0.25f);
    RunFrames(5);
    EXPECT_EQ(Left(), -400);
    EXPECT_EQ(changes, 1);
}

TEST_F(Scrolling, SpringsBackFromPastItsEndOrStopsThere) {
    Drag({50, 100}, {350, 100});
    // Past its end the content lags behind the finger, moving less than the 300 dragged.
    EXPECT_THAT(Left(), testing::AllOf(testing::Gt(50), testing::Lt(200)));
    RunSeconds(2);
    EXPECT_NEAR(Left(), 0, 0.01);

    view->movement = ScrollView::Movement::Clamped;
    Drag({50, 100}, {350, 100});
    EXPECT_NEAR(Left(), 0, 0.01);
}

TEST_F(Scrolling, KeepsItsScrollbarInStepBothWays) {
    const Node rail = Add("rail", {0, 300, 500, 20});
    const auto bar = view->horizontalScrollbar = rail->AddComponent<Scrollbar>();
    bar->handle = RectTransform::Of(Add("handle", {}, rail));

    // The wheel turns whatever is under the mouse, so the mouse has to be over the view first.
    MoveTo({100, 100}, kMouseTouch);
    Input::Inject(WheelInput{{0, -4}});
    RunFrames();
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.15f);
    // The handle takes the visible share of the rail: 400 / 2,000 of 500.
    EXPECT_FLOAT_EQ(bar->handle->Size().x, 100);

    // The handle has 500 - 100 = 400 to travel. Moving it by 140 adds 0.35 to 0.15, and half of
    // 1,600 is 800.
    Drag({110, 310}, {250, 310});
    EXPECT_NEAR(Left(), -800, 0.1);
}
