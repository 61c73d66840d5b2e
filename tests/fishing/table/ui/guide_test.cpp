/*
 * Checks which clicks get through the layers that a guide lays over the screen. Buttons note their
 * names in `heard`, a tap or drag goes through the real pointer handling, and the order of the
 * notes shows who received it. Objects added later lie on top, so the order of creation is part of
 * each set-up.
 */
#include "fishing/table/ui/guide/guide_clicks.h"
#include "fishing/table/ui/guide/ui_simple_guide_mask.h"
#include "framework/ui/guides/guides.h"
#include "kit_test.h"
#include "platform/ui/canvas_group.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

struct Guides : KitTest {
    Node AddButton(const std::string& name, Rect area = {0, 0, 400, 400}) {
        const Node object = Add(name, area);
        object->AddComponent<Button>()->clicked += Note(name);
        return object;
    }

    // Adds up the triangles the graphic draws, each as half the length of a cross product. A hole
    // shows as missing area; overlapping triangles would count twice.
    static float InkedArea(Graphic& graphic) {
        const std::vector<UiVertex> corners = graphic.GetMesh().TriangleList();
        float area = 0;
        for (size_t first = 0; first < corners.size(); first += 3) {
            const Vec3 a = corners[first].position, b = corners[first + 1].position, c = corners[first + 2].position;
            area += glm::length(glm::cross(b - a, c - a)) / 2;
        }
        return area;
    }
};

TEST_F(Guides, AMaskLeavesItsHoleClearAndClickableAndFollowsIt) {
    AddButton("button");
    const auto mask = Add<UISimpleGuideMask>("mask", {0, 0, 400, 400})->GetComponent<UISimpleGuideMask>();
    // Without a hole the mask blocks everything. The check that `heard` is empty, after the next
    // tap, covers this tap too.
    Tap(Vec2(150, 120));
    EXPECT_EQ(InkedArea(*mask), 160000);

    mask->HoleRect = RectTransform::Of(Add<CanvasGroup>("hole", {100, 100, 100, 50}));
    Tap(Vec2(300, 300));
    EXPECT_TRUE(heard.empty());
    Tap(Vec2(150, 120));
    EXPECT_EQ(heard, Texts{"button"});
    // The hole takes 100 x 50 = 5000 out of 400 x 400 = 160000.
    EXPECT_EQ(InkedArea(*mask), 155000);

    // The mask is not told of the change; it has to notice the new size during a frame, which
    // leaves 160000 - 10000.
    mask->HoleRect->SetSize({100, 100});
    RunFrames();
    EXPECT_EQ(InkedArea(*mask), 150000);
}

TEST_F(Guides, OverlaysPassAClickToEachObjectOnceAndReportTheirModule) {
    Hear({Events::EVT_UPGRADE_ON_CLICK_GUIDE});
    AddButton("back");
    AddButton("front");
    AddButton("aside", {500, 0, 100, 100});
    // Two overlays are stacked so that a click handed on by both would reach the buttons twice if
    // repeats were not filtered out.
    for (int overlay = 0; overlay < 2; ++overlay) Add("common", {0, 0, 400, 400})->AddComponent<GuidePostEventCommon>();
    const Node step = Add("step", {0, 0, 400, 400});
    step->AddComponent<UIEventPost>()->_moduleObj = SceneObject::Create("upgrade");

    Tap(Vec2(200, 200));
    // The step reports its module first and then the click goes on from front to back. The step is
    // gone afterwards, so the second tap brings no event.
    EXPECT_EQ(TakeHeard(), (Texts{"EVT_UPGRADE_ON_CLICK_GUIDE upgrade", "front", "back"}));
    EXPECT_FALSE(step);
    Tap(Vec2(200, 200));
    EXPECT_EQ(TakeHeard(), (Texts{"front", "back"}));

    // Unlike the common overlay, this one keeps the click to itself.
    Add("stop", {0, 0, 400, 400})->AddComponent<GuidePostEvent>();
    Tap(Vec2(200, 200));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Guides, AHallGuideAndATableOverlayGiveWhatLiesUnderBothOneClick) {
    const Node button = AddButton("button");
    for (const bool isGuideOnTop : {false, true}) {
        SCOPED_TRACE(isGuideOnTop);
        const auto addGuide = [&] {
            const Node guide = Add("guide", {0, 0, 400, 400});
            guide->AddComponent<VelKit::RectGuide>()->Guide(canvas->GetComponent<Canvas>(), button);
            return guide;
        };
        // The lower object must be created first, because creation order decides which one lies on
        // top.
        const Node lower = isGuideOnTop ? Add("overlay", {0, 0, 400, 400}) : addGuide();
        const Node upper = isGuideOnTop ? addGuide() : Add("overlay", {0, 0, 400, 400});
        (isGuideOnTop ? lower : upper)->AddComponent<GuidePostEventCommon>();
        Tap(Vec2(200, 200));
        EXPECT_EQ(TakeHeard(), Texts{"button"});
        // Both go, so the next pass starts with the button alone.
        DestroyNow(lower);
        DestroyNow(upper);
    }
}

TEST_F(Guides, AClickButtonReportsPressExitAndRelease) {
    const auto button = Add("button", {0, 0, 100, 100})->AddComponent<GuideClickButton>();
    button->OnDownHandler += Note("down");
    button->OnExitHandler += Note("exit");
    button->OnUpHandler += Note("up");
    // The pointer leaves the 100 wide button before it is released, yet the release is still
    // reported to the button that was pressed.
    Drag({50, 50}, {500, 50});
    EXPECT_EQ(heard, (Texts{"down", "exit", "up"}));
}

}  // namespace
