/*
 * Renders small UI scenes and checks the resulting pixels. The fixture supplies a camera and a
 * root canvas; a test adds boxes, masks, groups or text, calls Shoot, and then counts pixels of a
 * colour or samples single ones. The frame is 64 by 64 pixels with the origin at the bottom left,
 * and Shoot must follow a change before the pixels can show it.
 */
#include <numeric>

#include "platform/core/text.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_mesh.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace Testing;

namespace {

class CanvasPixels : public PixelTest {
protected:
    Ref<Image> AddBox(const Ref<SceneObject>& parent, Rect area, Color color) {
        const auto image = AddAt<Image>(parent, area);
        image->SetColor(color);
        return image;
    }

    /// Rows from the top; each letter is a pixel: r, g, b, w or clear.
    static Ref<Sprite> Painted(const std::vector<std::string>& rows, Vec4 border = {}) {
        const auto texture = Make<PixelTexture>(rows[0].size(), rows.size());
        texture->filter = TextureFilter::Nearest;
        const std::map<char, Color> colors{
            {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kWhite}, {'.', Color::Clear()}};
        // Rows are written from the top while texture row 0 is the bottom one, hence the reverse
        // iterator. The first row sets the width, so no other row may be shorter.
        for (int y = 0; y < texture->Height(); ++y) {
            for (int x = 0; x < texture->Width(); ++x) texture->SetPixel(x, y, colors.at(rows.rbegin()[y][x]));
        }
        return Make<Sprite>(texture, Rect::FromCorners({0, 0}, texture->Size()), Vec2(0.5f), 100, border);
    }

    Ref<Camera> camera = AddPixelCamera();
    Ref<Canvas> canvas = AddRootCanvas();
    Ref<SceneObject> root = canvas->Node();
};

TEST_F(CanvasPixels, SortsNestedCanvasesAmongRenderers) {
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetPlaneDistance(5);
    canvas->SetWorldCamera(camera);
    const auto nested = AddBox(root, {0, 0, 20, 64}, kRed)->Node()->AddComponent<Canvas>();
    AddBox(root, {0, 0, 64, 64}, kGreen);
    const auto renderer = SceneObject::Create()->AddComponent<SpriteRenderer>();
    renderer->sprite = PlainSprite(kBlue, 64, 32);
    // The sprite shares the depth of the canvas, so the sorting orders decide. It covers the lower
    // half of the frame, y from 0 to 32.
    renderer->Node()->SetPosition({32, 16, root->Position().z});
    renderer->SetSortingOrder(5);
    nested->SetSortingOrder(10);

    Shoot();
    // Without an override the nested order of 10 has no effect: the red box stays below its later
    // green sibling, and the sprite of order 5 covers both.
    EXPECT_THAT(PixelAt(10, 50), IsColor(kGreen));
    EXPECT_THAT(PixelAt(10, 10), IsColor(kBlue));

    nested->SetOverrideSorting(true);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 20 * 64);
    EXPECT_THAT(PixelAt(40, 10), IsColor(kBlue));

    nested->Node()->SetLayer(9);
    camera->cullingMask = ~(1 << 9);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 0);
}

TEST_F(CanvasPixels, FollowsTheOrderOfChildrenBelowAPlainObject) {
    const auto holder = SceneObject::Create("holder", root);
    const auto red = AddBox(holder, {0, 0, 8, 8}, kRed);
    AddBox(holder, {0, 0, 8, 8}, kGreen);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 0);

    red->Node()->SetAsLastSibling();
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 64);
}

TEST_F(CanvasPixels, BatchingKeepsTheOrderOfWhatOverlaps) {
    const auto blue = Painted({"b"});
    const auto bottom = AddBox(root, {0, 0, 30, 30}, kRed);
    AddAt<Image>(root, {10, 10, 30, 30})->SetSprite(blue);
    // The two plain boxes could share a batch, but blue lies between them, so merging them would
    // put one on the wrong side of it.
    const auto top = AddBox(root, {20, 20, 30, 30}, kGreen);
    Shoot();
    EXPECT_THAT(PixelAt(15, 15), IsColor(kBlue));
    EXPECT_THAT(PixelAt(25, 25), IsColor(kGreen));

    bottom->Node()->SetAsLastSibling();
    top->GetRectTransform()->SetAnchoredPosition({45, 45});
    Shoot();
    EXPECT_THAT(PixelAt(25, 25), IsColor(kRed));
    EXPECT_THAT(PixelAt(60, 60), IsColor(kGreen));

    DestroyNow(bottom->Node());
    top->SetEnabled(false);
    Shoot();
    EXPECT_EQ(CountPixels(kBlack), 64 * 64 - 30 * 30);
}

TEST_F(CanvasPixels, NestedMasksCutToTheirInkAndLeaveNothingBehind) {
    const auto outer = AddAt<Image>(root, {0, 0, 40, 40});
    // Each texel covers 20 by 20 pixels, and the clear one cuts the upper right quarter out of the
    // mask.
    outer->SetSprite(Painted({"w.", "ww"}));
    outer->Node()->AddComponent<Mask>()->SetShowGraphic(false);
    const auto inner = AddBox(outer->Node(), {10, 10, 50, 50}, kBlue);
    inner->Node()->AddComponent<Mask>();
    AddBox(inner->Node(), {-10, -10, 64, 15}, kRed);
    const auto later = AddBox(root, {30, 0, 5, 5}, kWhite);
    later->Node()->AddComponent<Mask>();
    AddBox(later->Node(), {-30, 0, 64, 64}, kGreen);
    Shoot();
    // The inner box spans 10 to 60, cut by the outer mask to 10 to 40 without the clear quarter:
    // 900 - 400 = 500 pixels. The red strip takes 30 * 5 = 150 of them, which leaves 350 blue.
    EXPECT_EQ(CountPixels(kRed), 30 * 5);
    EXPECT_EQ(CountPixels(kBlue), 30 * 30 - 20 * 20 - 30 * 5);
    // This box lies within the area of the earlier outer mask, yet its own 5 by 5 pixels alone
    // limit the green child, which covers the white completely.
    EXPECT_EQ(CountPixels(kGreen), 5 * 5);
    EXPECT_EQ(CountPixels(kWhite), 0);
}

TEST_F(CanvasPixels, RectangleMasksIntersectAndFollowTheirSize) {
    const auto outer = AddAt<RectMask>(root, {10, 10, 30, 30});
    const auto inner = AddAt<RectMask>(outer->Node(), {20, 0, 30, 20});
    const auto box = AddBox(inner->Node(), {-64, -64, 200, 200}, kRed);
    Shoot();
    // In x the masks span 10 to 40 and 30 to 60, which leaves 10 columns; in y the shared span of
    // 10 to 30 leaves 20 rows. Widening the outer mask to 50 makes it 20 columns.
    EXPECT_EQ(CountPixels(kRed), 10 * 20);

    outer->GetRectTransform()->SetSize({40, 30});
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 20 * 20);

    // A canvas with its own sorting leaves the masks above it, so the box fills the frame.
    box->Node()->AddComponent<Canvas>()->SetOverrideSorting(true);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 64 * 64);
}

TEST_F(CanvasPixels, GroupsFadeAcrossCanvases) {
    root->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const auto box = AddBox(root, {0, 0, 64, 64}, kWhite)->Node();
    box->AddComponent<Canvas>()->SetOverrideSorting(true);
    const auto group = box->AddComponent<CanvasGroup>();
    group->SetAlpha(0.6f);
    Shoot();
    // Group alphas multiply, through the nested canvas too: 0.5 * 0.6 = 0.3 of white over black.
    EXPECT_THAT(PixelAt(5, 5), IsColor({0.3f, 0.3f, 0.3f}));

    group->SetIgnoreParentGroups(true);
    Shoot();
    EXPECT_THAT(PixelAt(5, 5), IsColor({0.6f, 0.6f, 0.6f}));
}

TEST_F(CanvasPixels, SlicedImagesKeepTheirBorders) {
    const auto image = AddAt<Image>(root, {0, 0, 50, 30});
    image->SetSprite(Painted({"rgrr", "gbgg", "rgrr"}, {1, 1, 2, 1}));
    Shoot();
    // Borders are 1 on the left, 2 on the right and 1 above and below, and keep their pixel size:
    // the red corners are 2 * 1 + 2 * 2 = 6, and the centre is (50 - 3) * (30 - 2).
    EXPECT_EQ(CountPixels(kRed), 6);
    EXPECT_EQ(CountPixels(kBlue), 47 * 28);
    EXPECT_THAT(PixelAt(48, 29), IsColor(kRed));

    image->SetFillCenter(false);
    Shoot();
    EXPECT_EQ(CountPixels(kBlue), 0);
}

TEST_F(CanvasPixels, FilledImagesShowTheirShare) {
    const auto image = AddBox(root, {0, 0, 64, 64}, kRed);
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.25f);
    // Angles turn clockwise from the top: Clockwise from 0 fills the upper right quarter, from 180
    // the lower left, and from 315 the wedge that runs on to 45 degrees around the top.
    const std::tuple<FillMethod, float, int, int> cases[] = {
        {FillMethod::FromLeft, 0, 2, 32},     {FillMethod::FromRight, 0, 61, 32},
        {FillMethod::FromBottom, 0, 32, 2},   {FillMethod::FromTop, 0, 32, 61},
        {FillMethod::Clockwise, 0, 62, 62},   {FillMethod::Clockwise, 180, 1, 1},
        {FillMethod::Clockwise, 315, 32, 61}, {FillMethod::CounterClockwise, 0, 1, 62},
    };
    for (const auto& [method, angle, x, y] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", x, y));
        image->SetFillMethod(method);
        image->SetFillStartAngle(angle);
        Shoot();
        EXPECT_NEAR(CountPixels(kRed), 64 * 16, 32);
        EXPECT_THAT(PixelAt(x, y), IsColor(kRed));
    }
}

TEST_F(CanvasPixels, AnOutlineSurroundsItsGraphic) {
    const auto outline = AddBox(root, {20, 20, 10, 10}, kWhite)->Node()->AddComponent<Outline>();
    outline->SetColor(kRed);
    outline->SetDistance({2, 2});
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 100);
    for (const auto& [x, y] : {std::pair(18, 25), {31, 25}, {25, 18}, {25, 31}})
        EXPECT_THAT(PixelAt(x, y), IsColor(kRed));

    outline->SetEnabled(false);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 0);
}

TEST_F(CanvasPixels, ChineseTextSurvivesTheGrowthAndTheRenewalOfTheAtlas) {
    const auto label = AddAt<Label>(root, {0, 0, 64, 64});
    label->SetFontSize(32);
    label->SetText("<color=red>一</color>丨");
    Shoot();
    const auto count = [&](Color color, int fromX, int toX, int fromY, int toY) {
        int found = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = fromX; x < toX; ++x) found += IsColor(color, 0.3f).Matches(PixelAt(x, y));
        }
        return found;
    };
    // One flat red stroke on the left, and one upright white stroke on the right.
    EXPECT_GT(CountPixels(kRed, 0.3f), 25);
    // Equal counts mean that no red pixel lies outside this window, so a misplaced glyph would
    // show.
    EXPECT_EQ(count(kRed, 0, 32, 28, 38), CountPixels(kRed, 0.3f));
    EXPECT_GT(CountPixels(kWhite, 0.3f), 25);
    EXPECT_EQ(count(kWhite, 44, 52, 14, 50), CountPixels(kWhite, 0.3f));

    const Bytes before = frame.pixels;
    // Placed outside the frame, this label fills the atlas with 400 large glyphs, 100 per round,
    // without drawing a visible pixel. The first label must look the same after each round,
    // whatever happens to the atlas that holds its glyphs.
    const auto crowd = AddAt<Label>(root, {1000, 0, 64, 64});
    crowd->SetFontSize(190);
    for (char32_t first = U'丂'; first < U'丂' + 400; first += 100) {
        std::u32string text(100, first);
        std::iota(text.begin(), text.end(), first);
        crowd->SetText(ToUtf8(text));
        Shoot();
        EXPECT_TRUE(frame.pixels == before);
    }
    EXPECT_GT(GlyphAtlas::Revision(), 4) << "four doublings, then a fresh start";
}

TEST_F(CanvasPixels, WorldCanvasesAndTextMeshesStandInTheScene) {
    canvas->SetMode(CanvasMode::World);
    root->SetPosition({16, 16, 0});
    root->SetLocalScale(Vec3(0.1f));
    AddBox(root, {0, 0, 100, 100}, kGreen);
    const auto text = SceneObject::Create()->AddComponent<TextMesh>();
    text->Node()->SetPosition({48, 48, 0});
    text->characterSize = 10;
    text->color = kRed;
    text->text = "■";
    Shoot();
    // The scale of 0.1 shrinks 100 by 100 units to 10 by 10 pixels.
    EXPECT_EQ(CountPixels(kGreen), 100);
    EXPECT_THAT(PixelAt(11, 11), IsColor(kGreen));
    EXPECT_THAT(PixelAt(48, 48), IsColor(kRed));

    text->text = "";
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 0);
}

}  // namespace
