/*
 * Taps through full-screen overlays and reads from the collected words which elements below heard
 * the click, then measures the holes that a guide cuts in its picture. The order of creation
 * matters, since a later element covers an earlier one: the panel comes first, then the button
 * with its caption, then the overlays of each case. Background overlays pass a click on after a
 * delay, so those cases run the clock before they look.
 */
#include "framework/ui/guides/guides.h"

#include "platform/packages/resources.h"
#include "platform/ui/widgets/button.h"
#include "support/overlay_test.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace VelKit;
using namespace Testing;

namespace {

constexpr Rect kScreen{0, 0, 1280, 720};

/// A button on a clickable panel. The button's caption is what the pointer hits.
struct Guides : OverlayTest {
    Guides() {
        panel->AddComponent<Button>()->clicked += Say("panel ");
        button->AddComponent<Button>()->clicked += Say("button ");
        Add("Caption", {0, 0, 200, 100}, button);
    }

    Callback Say(std::string word) {
        return [this, word] { said += word; };
    }
    std::string SaidAfterTap(Vec2 point) {
        Tap(point);
        // Emptying the record lets a case tap several times without mixing up the answers.
        return std::exchange(said, "");
    }
    template <class Kind>
    Ref<Kind> Aim(Ref<Kind> guide) {
        // The hole takes its place and size from the button, x from 100 to 300 and y from 100 to
        // 200.
        guide->Guide(canvas->GetComponent<Canvas>(), button);
        return guide;
    }

    std::string said;
    Node panel = Add("Panel", kScreen);
    Node button = Add("Button", {100, 100, 200, 100});
};

TEST_F(Guides, ARectGuidePassesAClickInItsHoleToEachElementOnce) {
    Aim(Add("Lower", kScreen)->AddComponent<RectGuide>());
    Aim(Add("Upper", kScreen)->AddComponent<RectGuide>());
    // Two guides are stacked, yet the click must not be delivered twice. It does reach the panel
    // under the button, unlike with a mask.
    EXPECT_EQ(SaidAfterTap({150, 150}), "button panel ");
    // x = 100 is the hole's very edge and counts as outside, so the guide keeps the click.
    EXPECT_EQ(SaidAfterTap({100, 150}), "");
}

TEST_F(Guides, AMaskPassesAClickInItsHoleToTheFirstHandler) {
    Aim(Add<RectGuideMask>("Lower", kScreen)->GetComponent<RectGuideMask>());
    const auto mask = Aim(Add<RectGuideMask>("Upper", kScreen)->GetComponent<RectGuideMask>());
    mask->SetClickCall(Say("hole "), Say("mask "));
    EXPECT_EQ(SaidAfterTap({150, 150}), "hole button ");
    EXPECT_EQ(SaidAfterTap({150, 200}), "mask ");
    // With touch turned off, a click in the hole is treated like one beside it.
    mask->SetCanTouch(false);
    EXPECT_EQ(SaidAfterTap({150, 150}), "mask ");
}

TEST_F(Guides, ABackgroundPassesAClickOnLaterThoughItHasClosed) {
    Add("ui_btn_touch", kScreen);
    const Node background = Add("Background", kScreen);
    // Neither the excluded caption nor the full-screen ui_btn_touch may end the click's way down.
    // It goes to the button and stops before the panel.
    background->AddComponent<BGPassEvent>()->NotIncludeStr = "Caption";
    EXPECT_EQ(SaidAfterTap({150, 150}), "");
    // The pass is still pending here, so it must not depend on the background being alive.
    DestroyNow(background);
    RunSeconds(0.1);
    EXPECT_EQ(said, "button ");
}

TEST_F(Guides, BackgroundsOverAGuidePassOneClickFromWhereItWasMade) {
    Aim(Add("Guide", kScreen)->AddComponent<RectGuide>());
    Add("Lower", kScreen)->AddComponent<BGPassEvent>();
    const auto upper = Add("Upper", kScreen)->AddComponent<BGPassEvent>();
    Tap({150, 150});
    RunSeconds(1);
    EXPECT_EQ(std::exchange(said, ""), "button panel ");

    const auto pointer = Make<PointerEvent>(Vec2(150, 150));
    upper->OnPointerClick(pointer);
    // Pointer events can be reused and moved during the delay. The position has to be copied at
    // the click, for at (900, 600) the guide would swallow it.
    pointer->position = {900, 600};
    RunSeconds(1);
    EXPECT_EQ(said, "button panel ");
}

struct GuideHoles : PixelTest {
    GuideHoles() : PixelTest(400, 200) {}
};

TEST_F(GuideHoles, ShowTheTargetInEachShape) {
    const auto canvas = AddRootCanvas();
    // At half scale the canvas measures 800 by 400 units on 400 by 200 pixels.
    canvas->SetScaleFactor(0.5f);
    const auto target = AddAt<Image>(canvas->Node(), {100, 100, 300, 80})->Node();
    AddAt<Image>(canvas->Node(), {0, 0, 800, 400})->SetColor(kGreen);
    const auto overlay = AddAt<Image>(canvas->Node(), {0, 0, 800, 400});
    overlay->SetColor(kBlack);
    overlay->SetMaterial(Resources::Load<Material>("Shaders/GuideOverlay"));
    const auto guide = overlay->Node()->AddComponent<GuideBase>();
    // One pixel covers two by two units, hence the factor 4. What is not black is the green layer
    // seen through the hole.
    const auto openArea = [&] { return Shoot(), 4 * (400 * 200 - CountPixels(kBlack)); };

    guide->Guide(canvas, target);
    EXPECT_EQ(openArea(), 300 * 80);
    // Just inside the target's corner, where the rounded shape used later would be black.
    EXPECT_THAT(PixelAt(53, 53), IsColor(kGreen));
    // The target's middle (250, 140) less the canvas's middle (400, 200).
    EXPECT_EQ(guide->center, Vec3(-150, -60, 0));

    guide->GuideCircle(canvas, target);
    EXPECT_EQ(guide->width, 300);
    Shoot();
    // The circle's radius is 150 units, or 75 pixels, around (125, 70). This point is 70 above the
    // middle and the next one 80.
    EXPECT_THAT(PixelAt(125, 140), IsColor(kGreen));
    EXPECT_THAT(PixelAt(125, 150), IsColor(kBlack));

    guide->GuideCircleRect(canvas, target);
    EXPECT_EQ(guide->width, 180);
    // Four corners of radius 30 lose about 773 of the 24000 square units.
    EXPECT_NEAR(openArea(), 300 * 80 - (4 - kPi) * 30 * 30, 150);

    // Enabling a guide again closes its hole until it is aimed anew.
    guide->SetEnabled(false);
    guide->SetEnabled(true);
    EXPECT_EQ(openArea(), 0);
}

}  // namespace
