/*
 * Draws a red sprite on a canvas, turns it gray and back through the shell's helpers, and checks
 * one rendered pixel after each step.
 */
#include "fishing/shell/utils.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/pixels.h"

namespace Fish {
namespace {

using namespace Platform;
using namespace Testing;

using FishingGraphics = PixelTest;

TEST_F(FishingGraphics, TurnGrayAndBack) {
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto image = SceneObject::Create("icon", canvas)->AddComponent<Image>();
    image->SetSprite(PlainSprite(kRed, 4, 4));

    Utils::SetGray(image);
    Shoot();
    // Red becomes 0.3, not a third, so the channels are weighted, and alpha stays 1.
    EXPECT_THAT(PixelAt(32, 32), IsColor({0.3f, 0.3f, 0.3f, 1}));
    Utils::SetNormal(image);
    Shoot();
    EXPECT_THAT(PixelAt(32, 32), IsColor(kRed));
}

}  // namespace
}  // namespace Fish
