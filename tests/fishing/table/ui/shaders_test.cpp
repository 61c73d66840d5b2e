/*
 * Renders small scenes with the shaders that the effects use and judges them by single pixels or
 * by counts of a colour. A test builds its objects, lets time run where the effect moves, and
 * calls Shoot before it reads pixels, again after each further run of time. The fixture also
 * requires that nothing was logged as an error.
 */
#include "fishing/shell/utils.h"
#include "fishing/table/effects/effect_behaviours.h"
#include "fishing/table/ui/adapt/effect_adapters.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/packages/resources.h"
#include "platform/render/shader.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

struct ShippedShaders : PixelTest {
    // The body of a destructor runs before the members are destroyed, so logged can still be asked
    // here.
    ~ShippedShaders() override { EXPECT_TRUE(logged.Errors().empty()); }

    Ref<Image> AddRedImage() {
        const auto image = AddAt<Image>(AddRootCanvas()->Node(), {0, 0, 64, 64});
        image->SetSprite(PlainSprite(kRed, 4, 4));
        return image;
    }

    Logged logged;
    Ref<Camera> camera = AddPixelCamera();
};

TEST_F(ShippedShaders, AGlintEntersFromTheLeftAndLeavesNothingBehind) {
    const auto glow = AddRedImage()->Node()->AddComponent<ImageGlow>();
    glow->glowImage = PlainSprite(kWhite, 4, 4)->GetTexture();
    glow->color = kBlue;
    RunSeconds(0.25);
    Shoot();
    // Blue added to red gives magenta. A quarter of a second in, the glint has reached x = 8 but
    // not x = 56.
    EXPECT_THAT(PixelAt(8, 32), IsColor(kMagenta));
    EXPECT_THAT(PixelAt(56, 32), IsColor(kRed));
    RunSeconds(1);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 64 * 64);
}

TEST_F(ShippedShaders, AGrayImageKeepsOnlyItsBrightness) {
    Utils::SetGray(AddRedImage());
    Shoot();
    // Pure red counts for about 0.3 in the usual brightness weights, and gray repeats that in all
    // three channels.
    EXPECT_THAT(PixelAt(32, 32), IsColor({0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(ShippedShaders, AParticleMaskCutsParticlesToItsRectangle) {
    const auto window = SceneObject::Create("window");
    RectTransform::Of(window)->SetSizeDelta({20, 10});
    window->SetPosition({32, 32, 0});
    window->AddComponent<ParticleMask>();
    const auto particles = SceneObject::Create("sparks", window)->AddComponent<ParticleSystem>();
    // One still particle, 200 wide, covers the whole 20 by 10 window, so the mask alone decides
    // that 200 pixels are white.
    particles->startSize = Vec2(200);
    particles->startSpeed = Vec2(0);
    const auto renderer = particles->Node()->GetOrAddComponent<ParticleRenderer>();
    renderer->SetSharedMaterial(Make<Material>(Resources::Load<Shader>("Shaders/Particles/AdditiveMask")));
    particles->Emit(1);
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 20 * 10);
}

}  // namespace
