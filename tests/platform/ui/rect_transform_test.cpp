/*
 * Checks where rectangles end up on screen, how canvases scale and convert points, and which
 * graphics a point hits. Most expectations are plain pixel numbers: OnScreen reads an object's
 * corners, and GraphicsAt lists the graphics under a point from front to back. The numbers rest on
 * a screen of 1280 by 720 unless a test resizes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/mask.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<Ref<Graphic>> GraphicsAt(float x, float y) {
    std::vector<Ref<Graphic>> found;
    for (const GraphicHit& hit : RaycastGraphics({x, y})) found.push_back(hit.graphic);
    return found;
}

// Packs the lower left and upper right corners as x, y, x, y. Two opposite corners describe the
// rectangle only while it is not rotated.
Vec4 OnScreen(const Ref<SceneObject>& object) {
    const auto corners = RectTransform::Of(object)->WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

TEST(RectTransforms, AreAuthoredBrieflyAndFollowTheScreenAlsoWhileInactive) {
    // Margins run left, bottom, right, top, so the window spans 10 to 1280 - 30 and 20 to 720 -
    // 40. The bar's width of -20 is relative to its parent: 1240 - 20 = 1220, centred. The plain
    // object names no RectTransform but gets one through its Label, 100 square and set off by (7,
    // 8) from the window's centre at (630, 350).
    const auto window = Instantiate(ReadTemplate(ParseJson(R"({"name": "window", "active": false,
        "components": {"Canvas": {}, "RectTransform": {"margins": [10, 20, 30, 40]}}, "children": [
            {"name": "bar", "components": {"Image": {}, "RectTransform": {"anchor": "TopEdge", "size": [-20, 50]}}},
            {"name": "close", "components": {"RectTransform": {"anchor": "TopRight", "position": [-5, -6], "size": 40}}},
            {"name": "plain", "position": [7, 8], "components": {"Label": {"text": "你好"}}}]})"),
                                                 "window"),
                                    AddRootCanvas()->Node());
    EXPECT_EQ(OnScreen(window), Vec4(10, 20, 1250, 680));
    EXPECT_EQ(OnScreen(window->Get("bar")), Vec4(20, 630, 1240, 680));
    EXPECT_EQ(OnScreen(window->Get("plain")), Vec4(587, 308, 687, 408));

    // Copied before the resize, so the copy has to follow its new parent to the new size by
    // itself. The window stays inactive throughout, which must not keep the layout from following.
    const auto copy = Instantiate(window->Get("close"), window);
    Screen::Resize(800, 600);
    FrameLoop::Step(0.02);
    EXPECT_EQ(OnScreen(window->Get("bar")), Vec4(20, 510, 760, 560));
    EXPECT_EQ(OnScreen(copy), Vec4(725, 514, 765, 554));
}

TEST(RectTransforms, AndTheirObjectsMoveEachOther) {
    const auto root = AddRootCanvas()->Node();
    const auto rect = AddAt<RectTransform>(root, {10, 10, 20, 20});
    const auto other = AddAt<RectTransform>(root, {100, 100, 200, 200})->Node();
    // Moving the object has to show in the rectangle's anchored position as well.
    rect->Node()->SetPosition({50, 60, 0});
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(50, 60));

    // Keeping the world position under a parent at (100, 100) turns (50, 60) into (-50, -40).
    // Keeping the local one on the way back leaves those numbers alone, so the rectangle moves off
    // the screen.
    rect->Node()->SetParent(other, Keep::World);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-50, -40));
    rect->Node()->SetParent(root, Keep::Local);
    EXPECT_EQ(OnScreen(rect->Node()), Vec4(-50, -40, -30, -20));

    // Mirrors the rectangle between the bottom and top of the 720 high screen: -40 to -20 becomes
    // 740 to 760.
    rect->Flip(kVertical);
    EXPECT_EQ(OnScreen(rect->Node()), Vec4(-50, 740, -30, 760));
}

TEST(Canvases, ScaleWithTheScreenAndGiveTheirRectangleBackWhenNested) {
    Screen::Resize(2000, 500);
    const auto root = AddRootCanvas()->Node();
    const auto rect = AddAt<RectTransform>(nullptr, {1, 2, 30, 40});
    const auto canvas = rect->Node()->AddComponent<Canvas>();
    const auto scaler = rect->Node()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({500, 500});
    // The screen is 4 times the reference width and 1 times its height. A match of 0.5 gives 2,
    // the geometric mean, not the average of 2.5. The last entry goes back to a scale of 4, so
    // that the nesting below has something to undo.
    for (const auto& [match, scale] : {std::pair(0.0f, 4.0f), {0.5f, 2.0f}, {1.0f, 1.0f}, {0.0f, 4.0f}}) {
        scaler->SetMatchWidthOrHeight(match);
        EXPECT_EQ(rect->Size(), Vec2(2000, 500) / scale);
    }

    // A nested canvas no longer fills the screen: its scale is 1 again, and the rectangle it had
    // before becoming a canvas returns.
    rect->Node()->SetParent(root);
    EXPECT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_EQ(OnScreen(rect->Node()), Vec4(1, 2, 31, 42));
}

TEST(Canvases, ConvertScreenPointsThroughEitherKindOfCamera) {
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->Node()->SetPosition({3, 4, 5});
    camera->Node()->SetEulerAngles({20, 30, 0});
    const auto canvas = AddRootCanvas();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(camera);
    // The image's 100, 50, 40, 40 become pixels 200 to 280 across and 100 to 180 up. The two
    // points probed lie 2 pixels either side of its left edge. Screen point (220, 140) is (20, 40)
    // pixels into the image, or (10, 20) of its own units.
    canvas->SetScaleFactor(2);
    const auto image = AddAt<Image>(canvas->Node(), {100, 50, 40, 40});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(GraphicsAt(202, 178), ElementsAre(image));
        EXPECT_THAT(GraphicsAt(198, 178), IsEmpty());
        EXPECT_LT(glm::distance(*image->GetRectTransform()->ScreenToLocal({220, 140}, camera), {10, 20}), 0.1f);
        EXPECT_LT(glm::distance(RectTransform::WorldToScreen(image->Node()->Position(), camera), {200, 100}), 0.1f);
    }
    // A camera that draws no layer must not let its canvas be hit either.
    camera->cullingMask = 0;
    EXPECT_THAT(GraphicsAt(202, 178), IsEmpty());
}

TEST(GraphicRaycasts, GoFrontFirstAndHeedWhatStandsInTheWay) {
    struct LeftHalf : Graphic {
        bool AcceptsRaycast(Vec2 point, const Ref<Camera>&) override { return point.x < 50; }
    };
    const auto root = AddRootCanvas()->Node();
    const auto lifted = AddAt<Image>(root, {0, 0, 100, 100});
    const auto back = AddAt<Image>(root, {0, 0, 100, 100});
    const auto mask = AddAt<RectMask>(root, {0, 0, 100, 50});
    const auto front = AddAt<LeftHalf>(mask->Node(), {0, 0, 100, 100});
    // Being fully transparent does not stop a graphic from being hit.
    back->SetColor(Color::Clear());
    EXPECT_THAT(GraphicsAt(10, 10), ElementsAre(front, back, lifted));
    // At y = 60 the point is outside the mask's height of 50. At x = 60 the front graphic refuses
    // it by its own test. Either way the ones behind are still found.
    EXPECT_THAT(GraphicsAt(10, 60), ElementsAre(back, lifted));
    EXPECT_THAT(GraphicsAt(60, 10), ElementsAre(back, lifted));

    // With a canvas of its own, the image drops out of the root canvas's hits until it has its own
    // raycaster. Then its sorting order of 1 puts it before the others.
    const auto nested = lifted->Node()->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    EXPECT_THAT(GraphicsAt(10, 10), ElementsAre(front, back));
    lifted->Node()->AddComponent<GraphicRaycaster>();
    EXPECT_THAT(GraphicsAt(10, 10), ElementsAre(lifted, front, back));

    // Three separate ways out of the hits: a group above the graphic, the graphic's own flag, and
    // a scale of zero.
    mask->Node()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    back->raycastTarget = false;
    lifted->Node()->SetLocalScale(Vec3(0));
    EXPECT_THAT(GraphicsAt(10, 10), IsEmpty());
}

}  // namespace
