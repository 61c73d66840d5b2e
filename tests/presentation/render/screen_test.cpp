/*
 * Runs the full-screen effects on one red square and judges them by how its colour travels past
 * its edges. Screen copies, snapshot blurs, picture filters, the post-processing layer and fog
 * each get their own tests. The post-processing tests share `profile` with the layer and edit it
 * between pictures, so the next `Shoot` shows the change. Many expectations come in pairs, one
 * pixel that must change and one that must not, so an effect that tints everything fails as well.
 */
#include "platform/render/screen.h"

#include "platform/ui/canvas.h"
#include "presentation/render/effect_test.h"
#include "presentation/render/screen/camera_effects.h"
#include "presentation/render/screen/command_buffer_cap_screen.h"
#include "presentation/render/screen/post_processing.h"
#include "presentation/render/screen/ui_gaussian_blur_layer.h"

namespace Halmora {
namespace {

class ScreenEffects : public EffectTest {
protected:
    Ref<PostProcessLayer> AddLayer() {
        return Attach<PostProcessLayer>(camera, [&](auto& layer) { layer.profile = profile; });
    }

    /// The square's right edge lies between the columns 79 and 80.
    bool EdgeIsSpread() const { return PixelAt(78, 64).r < 0.97f && PixelAt(81, 64).r > 0.03f; }

    Ref<MeshRenderer> square = AddSquare(Paint(kRed));
    Ref<PostProcessProfile> profile = Make<PostProcessProfile>();
};

TEST_F(ScreenEffects, ACopyShowsLaterMaterialsWhatWasDrawn) {
    const auto copy = camera->Node()->AddComponent<CommandBufferCapScreen>();
    AddSquare(Paint({0.5f, 1, 1}, "Models/Glass"), {80, 64, -1});
    Shoot();
    // With no property name to publish under, the component must stay idle, and the glass has
    // nothing to show.
    EXPECT_FALSE(copy->Initialized());
    EXPECT_THAT(PixelAt(70, 64), IsColor(kBlack));

    copy->PropertyList = {"_Other", "_BehindTex"};
    copy->cameraEvent = CameraEvent::BeforeTransparent;
    copy->downSample = 3;
    Shoot();
    // The glass multiplies the copied red by its tint: {1, 0, 0} * {0.5, 1, 1}. The copy's size is
    // divided by `downSample` and truncated, 128 / 3 = 42.
    EXPECT_THAT(PixelAt(70, 64), IsColor({0.5f, 0, 0}));
    EXPECT_EQ(Shader::Globals().GetTexture("_Other")->Size(), Vec2(42, 42));

    // Event and screen size change together, so the copy must move to another event and take a new
    // size, 90 / 3 by 150 / 3, in one step.
    copy->cameraEvent = CameraEvent::AfterOpaque;
    Screen::Resize(90, 150);
    Shoot();
    EXPECT_EQ(Shader::Globals().GetTexture("_Other")->Size(), Vec2(30, 50));
    EXPECT_EQ(camera->CommandBufferCount(), 1) << "The old buffer is detached where it was attached";
    ExpectTidy(copy);
}

TEST_F(ScreenEffects, ACopyKeepsItsPictureThroughTheEffectsThatFollow) {
    Attach<CommandBufferCapScreen>(camera, [](auto& copy) { copy.PropertyList = {"_BehindTex"}; });
    for (int i = 0; i < 2; ++i) {
        camera->Node()->AddComponent<MJRuntime::MJUICameraPostEffect>()->material = Paint(kBlue, "PostProcess/Fade");
    }
    // The second camera draws after the first because of its greater depth. The masks are bit
    // sets: 1 is layer 0 with the red square, 2 is layer 1 with the glass. The white glass passes
    // the copy on unchanged, so it would turn bluish if the fades had drawn into the copy's
    // texture.
    const auto later = AddPixelCamera();
    later->depth = 1;
    camera->cullingMask = 1;
    later->cullingMask = 2;
    AddSquare(Paint(kWhite, "Models/Glass"))->Node()->SetLayer(1);
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor(kRed));
}

TEST_F(ScreenEffects, EveryBlurSpreadsTheEdgeOfASnapshot) {
    const auto canvas = SceneObject::Create()->AddComponent<Canvas>();
    const auto image = SceneObject::Create("Snapshot", canvas->Node())->AddComponent<RawImage>();
    // The image fills the canvas, so a pixel of the snapshot appears where it was on the screen
    // and the edge can be looked for at the same columns.
    image->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    image->GetRectTransform()->SetOffsets({0, 0}, {0, 0});
    image->SetAlpha(0);
    const auto layer = camera->Node()->AddComponent<UIGaussianBlurLayer>();
    layer->setTexture(image);
    Shoot();
    EXPECT_FALSE(layer->IsEnabled());

    struct Case {
        int type, downSample;
        float spread;
        int iterations;
        bool blurs;
    };
    // The expected result depends on type and iterations together: type 3 blurs even with no
    // iterations, type 2 then gives a sharp copy, and so does the unknown type 7. The picture is
    // 64x64 in each case, whatever `downSample` says.
    for (const Case& blur : {Case{0, 1, 1, 2, true},
                             {1, 1, 8, 16, true},
                             {2, 1, 0.6f, 3, true},
                             {2, 0, 0.6f, 3, true},
                             {3, 1, 0.6f, 3, true},
                             {3, 2, 2, 0, true},
                             {2, 1, 0.6f, 0, false},
                             {7, 2, 9, 3, false}}) {
        SCOPED_TRACE(fmt::format("type {}, {} iterations", blur.type, blur.iterations));
        std::tie(layer->blurType, layer->downSample, layer->blurSpread, layer->iterations) =
            std::tie(blur.type, blur.downSample, blur.spread, blur.iterations);
        int calls = 0;
        // The callback captures a local of this round, so it must run before the round ends. One
        // call is expected, after which the layer switches itself off.
        layer->SetRawImage([&] { ++calls; });
        RunFrames();
        Shoot();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(layer->IsEnabled());
        EXPECT_EQ(image->GetTexture()->Size(), Vec2(64, 64));
        EXPECT_GT(PixelAt(64, 64).r, 0.4f);
        // The check reads columns 78 and 81 and leaves out 79 and 80, since enlarging a half-size
        // picture can mix those two without a blur.
        EXPECT_EQ(EdgeIsSpread(), blur.blurs);
    }
    DestroyNow(canvas->Node());
    ExpectTidy(layer);
}

TEST_F(ScreenEffects, RadialBlurSmearsAwayFromItsCentre) {
    const auto blur = Attach<RadiaBlur>(camera, [](auto& effect) {
        effect.RadiaBlurShader = FindShader("PostProcess/RadialBlur");
        effect.Level = 20;
        effect.CenterX = 0;
    });
    Shoot();
    // With the centre at the left border, red is smeared to the right: column 84, the fifth
    // outside, receives some, while column 44 on the near side stays black.
    EXPECT_GT(PixelAt(84, 64).r, 0.3f);
    EXPECT_THAT(PixelAt(44, 64), IsColor(kBlack));
    ExpectTidy(blur);
}

TEST_F(ScreenEffects, TheManagersEffectLastsUntilItIsDisabledAndSparesItsMaterial) {
    const auto manager = MJRuntime::MJCameraImageEffectManager::Instance();
    manager->material = Paint(kBlue, "PostProcess/Fade");
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor({0, 0, 0.375f}));
    manager->SetEnabled(false);
    RunFrames();
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor(kRed));
    // The material belongs to the caller, so it must outlive the effect that used it.
    EXPECT_TRUE(manager->material);
}

TEST_F(ScreenEffects, BloomBleedsOnlyWhatIsBrightByTheDrivenIntensity) {
    const auto layer = AddLayer();
    const auto driver = Attach<ArtPostProcessChange>(camera, [&](auto& art) { art.postProcessVolume = profile; });
    profile->bloom = {.enabled = true, .intensity = 0};
    // The profile's own intensity is 0, so light at column 84 can come only from the driver's 2,
    // and that must not count until `mBloom` is set.
    driver->BloomIntensity = 2;
    Shoot();
    EXPECT_THAT(PixelAt(84, 64), IsColor(kBlack));
    driver->mBloom = true;
    PostProcessLayer::ResetStack();
    Shoot();
    EXPECT_GT(PixelAt(84, 64).r, 0.15f);
    // A red of 0.7 stays below the default threshold, so even the strong intensity has nothing to
    // spread.
    square->SharedMaterial()->SetMainColor({0.7f, 0, 0});
    Shoot();
    EXPECT_THAT(PixelAt(84, 64), IsColor(kBlack));
    ExpectTidy(layer);
}

TEST_F(ScreenEffects, DepthOfFieldBlursWhatIsOutOfFocusAndChainsWithTheRest) {
    const auto layer = AddLayer();
    // The square is in focus at 100, so even this wide aperture leaves all its pixels pure. At 10
    // the edge softens, but the blur does not reach column 86.
    profile->depthOfField = {.enabled = true, .focusDistance = 100, .aperture = 0.5f, .focalLength = 300};
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 32 * 32);
    profile->depthOfField.focusDistance = 10;
    Shoot();
    EXPECT_LT(PixelAt(79, 64).r, 0.85f);
    EXPECT_GT(PixelAt(80, 64).r, 0.15f);
    EXPECT_THAT(PixelAt(86, 64), IsColor(kBlack));

    // Column 86 was black with depth of field alone, so the red there now shows the radial blur at
    // work in the same chain.
    profile->radialBlur = {.enabled = true, .radius = 0.2f, .center = {0, 0.5f}};
    Shoot();
    EXPECT_GT(PixelAt(86, 64).r, 0.3f);
    EXPECT_GT(PixelAt(64, 80).r, 0.15f);
    ExpectTidy(layer);
}

TEST_F(ScreenEffects, FogChangesWithEachStepAndLiftsWithItsComponent) {
    const auto fog = Attach<ArtChangeFog>(camera, [](auto& art) {
        art.OpenFog = true;
        art.FogColor = kBlue;
        art.FogEndDistance = 200;
    });
    Shoot();
    // The new end distance has no effect until `Steps` changes. The picture still shows the half
    // mix of an end at 200, and only the new step brings the full blue of an end at 100.
    fog->FogEndDistance = 100;
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor({0.5f, 0, 0.5f}));
    fog->Steps = 1;
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor(kBlue));
    DestroyNow(fog);
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor(kRed));
}

}  // namespace
}  // namespace Halmora
