/*
 * Renders or queries the custom graphics on a 200 by 100 screen and compares pixel counts, hits,
 * wrapped text and mesh vertices with values worked out by hand. MeshGraphics gives them a canvas,
 * while the last case does without one to see how long an outline waits for it.
 */
#include "framework/ui/graphics/custom_image.h"
#include "framework/ui/graphics/custom_text.h"
#include "framework/ui/graphics/outline_ext.h"
#include "framework/ui/graphics/polygon_image.h"
#include "platform/packages/resources.h"
#include "platform/ui/events/event_system.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace VelKit;
using namespace Testing;

namespace {

struct MeshGraphics : PixelTest {
    MeshGraphics() : PixelTest(200, 100) {}

    Ref<SceneObject> canvas = AddRootCanvas()->Node();
};

TEST_F(MeshGraphics, APolygonFansItsWeightsFromTheTopCounterClockwise) {
    // Its pivot, the bottom left corner, lies in the middle of the screen.
    const auto polygon = AddAt<PolygonImage>(canvas, {100, 50, 200, 100});
    polygon->SetPolygonList({1, 1, 0.5f, 0.2f});
    Shoot();
    // The weights reach 50 up, 50 left, 25 down and 10 right, and neighbouring reaches span right
    // triangles: (2500 + 1250 + 250 + 500) / 2 = 2250 pixels. The slanted edges account for the
    // tolerance.
    EXPECT_NEAR(CountPixels(kWhite), (50 * 50 + 50 * 25 + 25 * 10 + 10 * 50) / 2, 40);
    EXPECT_THAT(PixelAt(60, 52), IsColor(kWhite));
    // This lies 20 to the right, past the reach of 10. Weights laid out clockwise would make it
    // white.
    EXPECT_THAT(PixelAt(120, 52), IsColor(kBlack));

    // A clone needs its own weights, or shortening its list would change the source too.
    const auto clone = Instantiate(polygon);
    clone->edgeWeights->m_Weights.pop_back();
    EXPECT_EQ(polygon->edgeWeights->EdgeCount(), 4);

    // A null must leave the four weights in force, at three vertices for each.
    polygon->SetPolygonValue(nullptr);
    EXPECT_EQ(polygon->GetMesh().VertexCount(), 12);
    // Two weights span no polygon, so the plain rectangle is drawn. A quarter of it, 100 by 50, is
    // on the screen.
    polygon->SetPolygonList({1, 1});
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 100 * 50);
}

TEST_F(MeshGraphics, ACustomImageIsHitOnlyInsideItsPolygon) {
    const auto image = AddAt<CustomImage>(canvas, {0, 0, 100, 100});
    const auto polygon = Make<PolygonCollider2D>();
    // The slanted side is x + y = 100: the sum 60 is inside and 140 outside, though both points
    // are in the image's rectangle.
    polygon->points = {{0, 0}, {0, 100}, {100, 0}};
    image->Node()->Attach(polygon);
    RunFrames();
    EXPECT_EQ(EventSystem::RaycastAll({30, 30}).size(), 1u);
    EXPECT_EQ(EventSystem::RaycastAll({70, 70}).size(), 0u);
}

TEST_F(MeshGraphics, CustomTextBeginsNoWrappedLineWithAMark) {
    // Four ideographs fit on a line.
    const auto label = AddAt<CustomText>(canvas, {0, 0, 100, 100});
    // A break that would put 《 first moves back by one character, and the rest is wrapped anew,
    // which may move the next break as well. Tags take no room, a written newline stays even
    // before a mark, and ordinary wrapping inserts nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四《五》", "一二三\n四《五》"},
        {"一二<b>三四</b>《五六《七", "一二<b>三\n四</b>《五\n六《七"},
        {"a\n-b", "a\n-b"},
        {"一二三四五", "一二三四五"},
    };
    for (const auto& [written, shown] : cases) {
        label->SetText(written);
        EXPECT_EQ(label->Text(), shown);
        EXPECT_EQ(label->GetAlignment(), Alignment::Left);
    }
    // Text that fits on one line is centred, and longer text goes back to the left.
    label->SetText("一《");
    EXPECT_EQ(label->GetAlignment(), Alignment::Center);

    // With room for one character a line, no break can move back. The wrapping must still come to
    // an end with six lines.
    label->GetRectTransform()->SetSize({30, 100});
    label->SetText("《《《《，，");
    EXPECT_EQ(label->GetLayout().Lines().size(), 6u);
}

TEST_F(MeshGraphics, AnOutlineRingsThePictureOverItsShadow) {
    const auto image = AddAt<Image>(canvas, {20, 20, 10, 10});
    const auto outline = image->Node()->AddComponent<OutlineExt>();
    outline->ShaderExt = Resources::Load<Shader>("Shaders/Outline");
    outline->OutlineColor = kRed;
    outline->OutlineWidth = 2;
    outline->OutlineSharpening = outline->Shadow = true;
    // An offset of 50 keeps the shadow clear of the picture and its ring, so the three colours can
    // be counted apart.
    outline->ShadowOffset = {50, 0};
    outline->ShadowColor = kBlue;
    RunFrames(2);
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 10 * 10);
    EXPECT_EQ(CountPixels(kBlue), 10 * 10);
    // Two pixels on either side make a square of 14, and taking out the picture leaves 196 - 100 =
    // 96.
    EXPECT_NEAR(CountPixels(kRed), 14 * 14 - 10 * 10, 4);
    EXPECT_THAT(PixelAt(18, 25), IsColor(kRed));

    outline->OutlineWidth = 0;
    outline->Refresh();
    Shoot();
    EXPECT_EQ(CountPixels(kBlack), 200 * 100 - 2 * 10 * 10);

    outline->OutlineWidth = 2;
    // With no width, a texture coordinate found by dividing by the size would be infinite or not a
    // number.
    image->GetRectTransform()->SetSize({0, 10});
    for (const UiVertex& vertex : image->GetMesh().Vertices()) EXPECT_TRUE(std::isfinite(vertex.uv.x + vertex.uv.y));
}

TEST(OutlineExt, GivesUpWithoutACanvas) {
    const Logged logged;
    SceneObject::Create()->AddComponent<Image>()->Node()->AddComponent<OutlineExt>();
    RunFrames(9);
    // The wait must outlast nine frames, then end in a single message by the thirteenth.
    EXPECT_TRUE(logged.Errors().empty());
    RunFrames(4);
    EXPECT_EQ(logged.Errors(), std::vector<std::string>{"OutlineExt: canvas is still null after waiting"});
}

}  // namespace
