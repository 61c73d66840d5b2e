/*
 * Checks the list widgets: a grid, a scroll view that places items by index, a viewport that
 * switches off items out of sight, and a list that snaps to item positions. The fixture builds the
 * content and its template item under `area`, and the tests then copy items, scroll, tap arrows or
 * drag and measure where things come to rest. Positions use a 300 x 300 viewport, and normalized
 * scroll positions are fractions of content size minus viewport size.
 */
#include "fishing/shell/hotupdate/interpreter/interpreter_domain.h"
#include "fishing/table/ui/lists/ui_grid.h"
#include "fishing/table/ui/lists/ui_scroll_rect_snap.h"
#include "fishing/table/ui/lists/ui_scroll_view.h"
#include "kit_test.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/widgets/button.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

struct Lists : KitTest {
    /// Content that hangs from the top left of the area, with a template item of that size there.
    Node AddContent(AnchorPreset edge, Vec2 itemSize) {
        // Reads `area` at the time of the call, so a test that assigns another node to it builds
        // its next list there.
        const Node content = SceneObject::Create("content", area), item = SceneObject::Create("item", content);
        RectTransform::Of(content)->SetAnchorPreset(edge);
        RectTransform::Of(item)->SetAnchorPreset(AnchorPreset::TopLeft);
        RectTransform::Of(item)->SetSizeDelta(itemSize);
        return content;
    }

    // The content's width picks the axis: 300 equals the viewport's width, leaves nothing to
    // scroll sideways and so means a vertical list; another width means a horizontal one.
    Ref<UIScrollRectSnap> AddSnap(Vec2 contentSize) {
        const auto content = RectTransform::Of(AddContent(AnchorPreset::TopLeft, {}));
        content->SetSizeDelta(contentSize);
        // Content, axis, item size and arrows have to be set before the component's creation hook
        // runs, hence Attach.
        return Attach<UIScrollRectSnap>(area, [&](UIScrollRectSnap& snap) {
            snap.content = content;
            snap.horizontal = contentSize.x != 300;
            snap.vertical = !snap.horizontal;
            snap.itemSize = 125;
            (snap.arrowSrc = Add("btnSrc", {0, 0, 40, 40}, area))->AddComponent<Button>();
            (snap.arrowDst = Add("btnDst", {260, 0, 40, 40}, area))->AddComponent<Button>();
        });
    }

    Node area = Add("area", {0, 0, 300, 300});
};

TEST_F(Lists, AGridGrowsByWholeLinesAndKeepsItsPlace) {
    const Node content = AddContent(AnchorPreset::TopEdge, {100, 100});
    const auto layout = content->AddComponent<GridLayout>();
    layout->SetSpacing({0, 10});
    layout->SetPadding({0, 0, 0, 5});
    const auto grid = content->AddComponent<UIGrid>();
    // Three items of 100 fit side by side in 300, so seven take three lines, the last holding a
    // single item.
    for (int index = 0; index < 7; ++index) grid->Copy(index);
    EXPECT_EQ(grid->GetRectTransform()->OffsetMin().y, -340);
    EXPECT_EQ(grid->GetRectTransform()->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(grid->itemCount(), 7);

    grid->Clear(false);
    // The template survives as the only child, but hidden.
    EXPECT_TRUE(content->ChildCount() == 1 && !content->Child(0)->IsActiveSelf());
    EXPECT_THROW(grid->RemoveAt(3), KeyError);
    grid->Clear(true);
    // Neither count can be negative, so a sum of 0 means both are. With the template gone, Copy
    // has nothing to work from and returns null.
    EXPECT_EQ(content->ChildCount() + grid->itemCount(), 0);
    EXPECT_FALSE(grid->Copy(1));

    // The count is the highest index plus one: setting only index 5 gives 6, and the gaps read as
    // null.
    grid->SetItem(5, SceneObject::Create("late", content));
    EXPECT_EQ(grid->itemCount(), 6);
    EXPECT_FALSE(grid->GetItem(4));
}

TEST_F(Lists, AColumnPlacesItemsByIndexAndReusesItsTemplateAfterAClear) {
    const Node content = AddContent(AnchorPreset::TopEdge, {300, 80}), original = content->Child(0);
    RectTransform::Of(original)->SetAnchoredPosition({0, -10});
    const auto list = content->AddComponent<UIScrollView>();
    list->contentAddSize = 20;
    list->Clear(false);

    // After the clear the hidden template itself becomes the first item, whatever its index; only
    // the next call makes a new object.
    EXPECT_TRUE(list->Copy(1) == original);
    const Node copy = list->Copy(2);
    EXPECT_TRUE(copy != original && copy->IsActiveSelf());
    // An item's top is the template's -10 minus index * 80: -90 for index 1 and -170 for index 2,
    // whose bottom is then -250. The content is 250 plus the extra 20 high.
    EXPECT_EQ(RectTransform::Of(original)->OffsetMax().y, -90);
    EXPECT_EQ(RectTransform::Of(copy)->OffsetMin().y, -250);
    EXPECT_EQ(list->GetRectTransform()->Size(), Vec2(300, 270));

    list->AnimListX(200);
    // The items slide in one after another: by now the first has arrived and the second is still
    // on its way.
    RunSeconds(0.22);
    EXPECT_EQ(RectTransform::Of(original)->AnchoredPosition().x, 0);
    EXPECT_GT(RectTransform::Of(copy)->AnchoredPosition().x, 0);
}

TEST_F(Lists, OnlyItemsThatOverlapTheViewportAreActiveHoweverLargeTheyAre) {
    // With items 100 wide and a scroll of 150 the viewport spans 150 to 450, which touches items 1
    // to 4. At 100 it spans 100 to 400, and items that merely meet its edge stay off. The last row
    // has an item wider than the viewport, covering both its edges.
    const std::tuple<float, float, const char*> cases[] = {
        {100, 150, "-####-"}, {100, 100, "-###--"}, {300, 300, "-#----"}, {500, 600, "-#----"}};
    for (const auto& [width, scrolled, expected] : cases) {
        area = Add("area", {0, 0, 300, 300});
        const auto list = AddContent(AnchorPreset::LeftEdge, {width, 300})->AddComponent<UIScrollView>();
        list->horizontal = true;
        for (int index = 0; index < 6; ++index) list->Copy(index);
        const auto scroll = area->AddComponent<UIScrollRect>();
        scroll->content = list->GetRectTransform();
        scroll->scrollView = list;
        scroll->vertical = false;
        scroll->itemSize = {width, 300};
        scroll->content->SetAnchoredPosition({-scrolled, 0});
        RunFrames();

        std::string shown;
        // One character per child, in sibling order.
        for (const Node& item : list->Node()->Children()) shown += item->IsActiveSelf() ? '#' : '-';
        EXPECT_EQ(shown, expected) << width << " wide at " << scrolled;
    }
}

TEST_F(Lists, ASnapListRestsOnTheNearestItemWithTiesGoingOnward) {
    // 800 of content in a viewport of 300 leaves 500 to scroll, so an item of 125 is a step of
    // 0.25. 0.375 lies midway and goes on to 0.5. A vertical position counts down from 1 at the
    // top, so onward from 0.625 is 0.5.
    const std::tuple<Axis, float, float> cases[] = {
        {kHorizontal, 0.375f, 0.5f}, {kHorizontal, 0.3f, 0.25f}, {kVertical, 0.625f, 0.5f}, {kVertical, 0.9f, 1}};
    for (const auto& [axis, from, to] : cases) {
        area = Add("area", {0, 0, 300, 300});
        const auto snap = AddSnap(axis == kHorizontal ? Vec2(800, 300) : Vec2(300, 800));
        snap->ignoreAdjustWhenStart = true;
        // One callback object is registered twice and must be heard once. Calling Note twice would
        // create two separate callbacks instead.
        const Callback ended = Note("ended");
        snap->ListenScrollEnd(ended);
        snap->ListenScrollEnd(ended);
        RunFrames();
        snap->SetNormalizedPosition(Vec2(from));
        snap->Refresh();
        RunSeconds(1);
        EXPECT_NEAR(snap->NormalizedPosition()[axis], to, 0.001) << from;
        EXPECT_EQ(TakeHeard(), Texts{"ended"});
    }
}

TEST_F(Lists, ASnapListStepsByItsArrowsSnapsAfterADragAndHidesArrowsThatLeadNowhere) {
    // 550 leaves 250 to scroll, so there are three resting places: 0, 0.5 and 1.
    const auto snap = AddSnap({550, 300});
    RunFrames();
    EXPECT_FALSE(snap->arrowSrc->IsActiveSelf());
    Tap(snap->arrowDst);
    // The second tap comes while the first step is still moving, so it must count from that step's
    // target to end at 1.
    Tap(snap->arrowDst);
    RunSeconds(1);
    EXPECT_NEAR(snap->HorizontalPosition(), 1, 0.001);
    EXPECT_TRUE(snap->arrowSrc->IsActiveSelf() && !snap->arrowDst->IsActiveSelf());

    // Dragging 110 to the right moves the content from 250 back to about 140, and the nearest
    // multiple of 125 is 125, or 0.5.
    Drag({100, 150}, {210, 150});
    RunSeconds(1);
    EXPECT_NEAR(snap->HorizontalPosition(), 0.5, 0.001);

    // Content as large as the viewport leaves a scroll range of 0, which must not end up as a
    // division that spoils the position.
    snap->content->SetSizeDelta({300, 300});
    snap->Refresh();
    RunFrames();
    EXPECT_FALSE(snap->arrowSrc->IsActiveSelf() || snap->arrowDst->IsActiveSelf());
    EXPECT_TRUE(std::isfinite(snap->content->AnchoredPosition().x));
}

TEST_F(Lists, InterpretedRulesHearAScrollViewAndSteerASnapList) {
    // The snap list has to be built before `area` is replaced, or both lists would share the new
    // one.
    const auto snap = AddSnap({800, 300});
    area = Add("rows", {0, 300, 300, 300});
    const auto list = AddContent(AnchorPreset::LeftEdge, {100, 300})->AddComponent<UIScrollView>();
    // Twice the viewport's width, so that the scroll to 0.5 really moves something and the
    // listener is called.
    list->GetRectTransform()->SetSizeDelta({600, 0});
    const auto scroll = area->AddComponent<UIScrollRect>();
    scroll->content = list->GetRectTransform();
    scroll->vertical = false;
    list->scrollRect = scroll;
    const auto domain = Make<InterpreterDomain>();
    HotUpdateRegister::Register(domain);
    domain->Lua()->SetGlobal("list", list);
    domain->Lua()->SetGlobal("snap", snap);
    RunFrames();
    domain->Lua()->DoString(R"lua(
        heard = {}
        list:ListenScroll(Domain:Convert("UiCallback", function() heard.scrolled = true end))
        snap:ListenScrollEnd(Domain:Convert("UiCallback", function() heard.rested = snap.horizontalPosition end))
        snap:SetTargetH(0.5)
    )lua");
    scroll->SetHorizontalPosition(0.5f);
    RunSeconds(1);
    EXPECT_EQ(At(domain->Lua()->DoString("return heard.scrolled"), 0), Value(true));
    EXPECT_NEAR(At(domain->Lua()->DoString("return heard.rested"), 0).As<float>(), 0.5f, 0.001f);
    DestroyNow(domain);
}

}  // namespace
