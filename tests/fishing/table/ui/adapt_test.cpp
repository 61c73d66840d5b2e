/*
 * Checks how the canvas, backgrounds, cameras, effects and the loading animation fit a screen
 * whose shape differs from the 1136 x 640 design. The tests resize the screen or turn the view,
 * let frames run or trigger the canvas event so that the adapters react, and then compare sizes,
 * offsets and scales with fixed numbers. The fixture's scaler turns screen pixels into canvas
 * units, so the canvas expectations follow from its settings.
 */
#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/sdk_interface.h"
#include "fishing/shell/global.h"
#include "fishing/table/space/ui.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/adapt/adapter.h"
#include "fishing/table/ui/adapt/canvas_adapters.h"
#include "fishing/table/ui/adapt/effect_adapters.h"
#include "kit_test.h"
#include "platform/animation/skeleton/skeleton_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas_scaler.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

struct Adapting : KitTest {
    // Expand takes the smaller of width / 1136 and height / 640 as its scale, so the canvas is at
    // least as large as the design. A 1600 x 800 screen gives min(1.41, 1.25) = 1.25 and a canvas
    // of 1280 x 640.
    Adapting() {
        scaler->SetReferenceResolution({1136, 640});
        scaler->SetScreenMatch(ScreenMatch::Expand);
    }

    // Initialized before the constructor's body, which uses it; the canvas belongs to the base
    // class and so exists by then.
    Ref<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
};

TEST_F(Adapting, TurnsTheCanvasAndMovesTheNotchWithTheScreen) {
    Global::inst();
    canvas->AddComponent<CanvasAdapter>();
    RunFrames(8);
    // The notch must be larger than 55 here, or the 55 expected below could be its raw size rather
    // than an upper limit.
    ASSERT_GT(FrameworkHost::Sdk()->GetScreenNotchSize(), 55);
    EXPECT_EQ(Vec3(UI::leftSpace, UI::rightSpace, UI::topSpace), Vec3(55, 0, 0));

    Hear({Events::EVT_CANVAS_CHANGE});
    View::SetOrientation(false, true);
    RunSeconds(1.5);
    EXPECT_EQ(TakeHeard().size(), 2u) << "one for the turn and one for the size, but none a second later";
    EXPECT_EQ(scaler->ReferenceResolution(), Vec2(640, 1136));
    EXPECT_EQ(Vec3(UI::leftSpace, UI::rightSpace, UI::topSpace), Vec3(0, 0, 55));

    View::SetOrientation(true, false);
    RunFrames(8);
    EXPECT_EQ(scaler->ReferenceResolution(), Vec2(1136, 640));

    heard.clear();
    View::SetOrientation(false, false);
    // The two waits bracket the late event: nothing after 0.9 seconds, exactly one by 1.2.
    RunSeconds(0.9);
    EXPECT_TRUE(heard.empty());
    RunSeconds(0.3);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Adapting, CoversAWideCanvasWithABackgroundAndWithFullHdContent) {
    Screen::Resize(1600, 800);
    const Node background = Add<UIBg>("background", {0, 0, 1136, 640});
    const Node content = SceneObject::Create("content", canvas);
    RectTransform::Of(content)->Fill();
    content->AddComponent<HDAdapter>();
    const Node corner = Add<HDAdapter>("corner", {0, 0, 10, 10});
    RunFrames();

    // The canvas is 1280 x 640, so the width needs 1280 / 1136 and the height needs 1. The larger
    // factor applies to both axes, which is why y shows the width's ratio.
    EXPECT_FLOAT_EQ(background->LocalScale().y, 1280.f / 1136);
    // The content keeps a height of 1080 and takes the canvas's 2:1 shape, then shrinks by 640 /
    // 1080 = 0.5925926 to fit.
    EXPECT_EQ(RectTransform::Of(content)->SizeDelta(), Vec2(2160, 1080));
    EXPECT_FLOAT_EQ(content->LocalScale().x, 0.5925926f);
    // An object that is not stretched over its parent keeps its scale.
    EXPECT_EQ(corner->LocalScale(), Vec3(1));

    Screen::Resize(1024, 768);
    // No frame runs after this, so the background has to adapt within the event itself. The canvas
    // is now 1136 x 852, and the height decides.
    EventCenter::Trigger(Events::EVT_CANVAS_CHANGE);
    EXPECT_FLOAT_EQ(background->LocalScale().y, 852.f / 640);
}

TEST_F(Adapting, KeepsToTheSafeAreaWhileBackgroundsReachOut) {
    Screen::Resize(2272, 1280);
    Screen::SetUnsafeMargins(101, 40, 0, 0);
    const Node area = SceneObject::Create("area", canvas), background = Add("background", {}, area);
    for (const Node& object : {area, background}) RectTransform::Of(object)->Fill();
    // The list holds an empty entry on purpose: it must be skipped without stopping the background
    // after it.
    Attach<UISafeArea>(area, [&](UISafeArea& safe) { safe.Backgrounds = {{}, background->GetComponent<Image>()}; });
    RunFrames();
    // At a scale of 2 the margins 101 and 40 are 50.5 and 20 canvas units. The offsets are whole
    // units, and the odd half shows up as -1 on the opposite side.
    EXPECT_EQ(RectTransform::Of(area)->OffsetMin(), Vec2(50, 20));
    EXPECT_EQ(RectTransform::Of(area)->OffsetMax(), Vec2(-1, 0));
    EXPECT_EQ(RectTransform::Of(background)->Size(), Vec2(1136, 640));
}

TEST_F(Adapting, ShowsTheWholeDesignAreaAndFillsItWithAPlane) {
    const Node eye = SceneObject::Create("eye"), plane = SceneObject::Create("plane");
    eye->SetTag("MainCamera");
    const auto camera = eye->AddComponent<Camera>();
    eye->AddComponent<Adapter>();
    plane->AddComponent<MeshHolder>();
    plane->AddComponent<Adapter>();

    // The view is the canvas size divided by 100. For 1600 x 800 that is 12.8 x 6.4, hence an
    // orthographic size of 3.2 and, with a plane 10 units wide at scale 1, a scale of 1.28 by
    // 0.64.
    for (const auto& [screen, view] : {std::pair{Vec2(1600, 800), Vec2(12.8, 6.4)}, {{1024, 768}, {11.36, 8.52}}}) {
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunFrames();
        EXPECT_FLOAT_EQ(camera->orthographicSize, view.y / 2);
        EXPECT_LT(glm::distance(plane->LocalScale(), Vec3(view.x / 10, 1, view.y / 10)), 1e-5f);
    }
}

TEST_F(Adapting, StretchesEffectsByTheirOwnAndTheScreensShape) {
    // A landscape effect is measured against 1136 / 640 = 1.775. 1420 x 640 is 1.25 times wider in
    // shape, so x grows from 2 to 2.5; 1136 x 800 is 1.25 times narrower, so y does. On the
    // upright screen of the last row x is 2 * 640 / 1136 and y is 2 * 1420 / 640.
    const struct {
        int width, height;
        bool isPortraitEffect;
        Vec2 scale;
    } cases[] = {{1420, 640, false, {2.5, 2}},
                 {1136, 800, false, {2, 2.5}},
                 {800, 1136, true, {2.5, 1.651408}},
                 {640, 1420, false, {1.126761, 4.4375}}};
    for (const auto& row : cases) {
        Screen::Resize(row.width, row.height);
        const Node effect = SceneObject::Create("effect");
        effect->SetLocalScale(Vec3(2));
        effect->AddComponent<ParticleScreenAdapter>()->IsPortrait = row.isPortraitEffect;
        RunFrames();
        // The depth scale stays at the 2 it was given.
        EXPECT_LT(glm::distance(effect->LocalScale(), Vec3(row.scale, 2)), 1e-4f) << row.width;
    }
}

TEST_F(Adapting, PicksTheLoadingAnimationByTheScreensShape) {
    const auto skeleton = Skeleton::Read(ParseJson(R"({"bones": [{"name": "hub"}], "clips": {
        "main_start": {"tracks": []}, "main_start_iPhoneX": {"tracks": []}, "main_start_ipad": {"tracks": []}}})"));
    // At 1280 x 800 the canvas keeps the design's width, 1136, and so is 710 high.
    const struct {
        int width, height;
        const char* animation;
        float scale;
    } cases[] = {{1440, 800, "main_start", 1},
                 {1480, 800, "main_start_iPhoneX", 1},
                 {1280, 800, "main_start_ipad", 710.f / 640}};
    for (const auto& [width, height, animation, scale] : cases) {
        SCOPED_TRACE(animation);
        Screen::Resize(width, height);
        // The canvas has to take its new size before the logo is created, since the logo's scale
        // is derived from it.
        RunFrames();
        const Node logo = SceneObject::Create("logo");
        const auto player = logo->AddComponent<SkeletonRenderer>();
        player->skeleton = skeleton;
        logo->AddComponent<UISkeletonAdaptLoading>();
        RunFrames();
        EXPECT_EQ(player->Current(0)->Name(), animation);
        EXPECT_LT(glm::distance(logo->LocalScale(), Vec3(scale, scale, 1)), 1e-5f);
    }
}

}  // namespace
