/*
 * Draws outlines and glows around squares and reads single pixels just inside and outside their
 * edges. The first fixture swaps the test camera for the one on the outline prefab, so `Shoot` and
 * `camera` work with the outlined view. The second hangs fish under a common parent and lets the
 * glow record those that carry an `OutlineBreath`. Both also check what the effects give back:
 * command buffers, pooled textures and GPU objects. A default square covers the columns and rows
 * 48 to 79, from which the pixel positions follow.
 */
#include "framework/core/holders.h"
#include "platform/packages/resources.h"
#include "platform/render/render_stats.h"
#include "platform/render/screen.h"
#include "presentation/render/effect_test.h"
#include "presentation/render/outline/camera_outline.h"
#include "presentation/render/outline/outline_glow.h"

namespace Halmora {
namespace {

using Serialize::OutlineBreath;

class CameraOutlineTest : public EffectTest {
protected:
    CameraOutlineTest() {
        // The settings must be copied first, because the next statement destroys the node of the
        // camera they come from. After the exchange, `camera` names the outline's own camera.
        outline->GetComponent<Camera>()->CopyFrom(*camera);
        DestroyNow(std::exchange(camera, outline->GetComponent<Camera>())->Node());
        // The empty entry stands for a target that has gone: the outline has to skip it and still
        // draw the square.
        outline->outlinables = {square->Node(), nullptr};
        outline->mainRTSize = 128;
        outline->outlineColor = kGreen;
        outline->expandIteration = 4;
    }

    Ref<MeshRenderer> square = AddSquare(Paint(kRed));
    Ref<CameraOutline> outline = Instantiate(Resources::Load<CameraOutline>("Effects/OutlineCamera"));
};

TEST_F(CameraOutlineTest, SurroundsTheSilhouetteAndFollowsIt) {
    for (BlurType blur : {BlurType::Box, BlurType::Gaussian5x5, BlurType::Gaussian9x9}) {
        outline->blurType = blur;
        Shoot();
        EXPECT_EQ(CountPixels(kRed), 32 * 32);
        // Each point lies just outside the square: column 46 is the second one left of 48, column
        // 81 the second one right of 79, and (80, 80) touches the top right corner diagonally.
        for (glm::ivec2 at : {glm::ivec2(46, 64), {81, 64}, {64, 46}, {80, 80}}) {
            EXPECT_THAT(PixelAt(at.x, at.y), IsColor(kGreen));
        }
        EXPECT_NEAR(PixelAt(84, 64).g, 0.7f, 0.25f) << "Its edge is soft";
        EXPECT_THAT(PixelAt(92, 64), IsColor(kBlack));
    }
    // The square now covers 8 to 39, so column 41 is again the second one outside, and the place
    // of the old outline must be empty.
    square->Node()->SetPosition({24, 24, 0});
    Shoot();
    EXPECT_THAT(PixelAt(41, 24), IsColor(kGreen));
    EXPECT_THAT(PixelAt(81, 64), IsColor(kBlack));
    EXPECT_EQ(camera->CommandBufferCount(), 1);
    ExpectTidy(outline);
}

TEST_F(CameraOutlineTest, GivesItsTargetsTheTruncatedHeightOfItsWidth) {
    outline->mainRTSize = 800;
    // The height is the width times the screen's height over its width: 800 * 1080 / 1920 = 450.
    // For 2400x1080 the exact result is 360, but 359 is expected, because the float result falls
    // just short of 360 and its fraction is dropped. Rounding, or another order of the arithmetic,
    // would change this.
    for (const auto& [screen, height] :
         {std::pair(glm::ivec2(1920, 1080), 450), {{1000, 600}, 480}, {{2400, 1080}, 359}}) {
        Screen::Resize(screen.x, screen.y);
        Shoot();
        EXPECT_EQ(Shader::Globals().GetTexture("MainRT")->Size(), Vec2(800, height)) << screen.x;
        EXPECT_EQ(Shader::Globals().GetTexture("ObjInfoRT")->Size(), Vec2(screen));
    }
}

TEST_F(CameraOutlineTest, BlendsOnceWhereBoxesOverlap) {
    camera->backgroundColor = kBlue;
    // Both squares stand in the same place, so their boxes overlap fully. Half of green added once
    // to blue gives {0, 0.5, 1}, and added twice would give a green of 1. Translucent, one blend
    // gives {0, 0.5, 0.5} and two would give {0, 0.75, 0.25}.
    outline->outlinables.push_back(AddSquare<SkinnedMeshRenderer>(Paint(kRed))->Node());
    outline->outlineColorIntensity = 0.5f;
    Shoot();
    EXPECT_THAT(PixelAt(81, 64), IsColor({0, 0.5f, 1}));
    outline->blendType = BlendType::Translucent;
    Shoot();
    EXPECT_THAT(PixelAt(81, 64), IsColor({0, 0.5f, 0.5f}));
}

TEST_F(CameraOutlineTest, LaysASecondOutlineAndAnOverlayAroundTheFirst) {
    outline->useSecondOutline = true;
    outline->secondExpandIteration = 7;
    outline->secondExpandShift = 2;
    outline->secondOverlayTexture = PlainSprite(kBlue, 1, 1)->GetTexture();
    Shoot();
    // The first outline keeps its place next to the square. Column 90, the eleventh outside,
    // belongs to the second outline, which takes its blue from the overlay texture.
    EXPECT_THAT(PixelAt(81, 64), IsColor(kGreen));
    EXPECT_THAT(PixelAt(90, 64), IsColor(kBlue));
}

TEST_F(CameraOutlineTest, SurvivesMorePassesThanTheStencilHasReferences) {
    outline->expandIteration = 130;
    outline->expandShift = 0;
    outline->blurShift = 2;
    Shoot();
    EXPECT_GT(PixelAt(81, 64).g, 0.3f);
}

TEST_F(CameraOutlineTest, HoldsNothingWhileDisabled) {
    Shoot();
    outline->SetEnabled(false);
    // Released textures stay pooled for a while, so the count is taken after enough frames for the
    // pool to let them go. The same wait comes before the final comparison.
    RunFrames(40);
    const int live = RenderStats::Current().liveGpuObjects;
    outline->SetEnabled(true);
    Shoot();
    EXPECT_THAT(PixelAt(81, 64), IsColor(kGreen));
    outline->outlinables.clear();
    Shoot();
    EXPECT_THAT(PixelAt(81, 64), IsColor(kBlack));
    outline->SetEnabled(false);
    RunFrames(40);
    EXPECT_EQ(RenderStats::Current().liveGpuObjects, live);
    EXPECT_EQ(camera->CommandBufferCount(), 0);
}

class Glow : public EffectTest {
protected:
    static Ref<Material> Glowing(Color light) {
        const auto material = Paint(kRed);
        material->SetColor("_OutlightColor", light);
        return material;
    }

    Ref<Renderer> AddFish(Vec3 center, bool isMarked) {
        const auto fish = AddSquare<SkinnedMeshRenderer>(Glowing(kGreen), center);
        fish->Node()->SetParent(shoal);
        if (isMarked) fish->Node()->AddComponent<OutlineBreath>()->breathMinLight = 1;
        return fish;
    }

    Ref<SceneObject> shoal = SceneObject::Create();
};

TEST_F(Glow, SurroundsWhatWasMarkedAtTheLastRecording) {
    const auto left = AddFish({32, 64, 0}, true), right = AddFish({96, 64, 0}, false);
    const auto glow = Attach<OutlinePostEffectCmdBuffer>(camera, [&](auto& effect) {
        effect.outlineShader = FindShader("Glow/Mask");
        effect.Orthographic_Camera = camera;
        effect.targetObject_Orthographic = shoal;
    });
    Shoot();
    EXPECT_THAT(PixelAt(32, 82), IsColor(kBlack)) << "It has no effect shader yet";
    // Recording takes the mark off the fish, even while the effect cannot draw for want of its
    // shader. A fish therefore has to be marked anew for each recording.
    EXPECT_FALSE(left->GetComponent<OutlineBreath>());

    glow->shader = FindShader("Glow/Effect");
    Shoot();
    EXPECT_GT(PixelAt(32, 82).g, 0.7f);
    EXPECT_THAT(PixelAt(96, 82), IsColor(kBlack));
    EXPECT_THAT(PixelAt(32, 78), IsColor(kRed));

    // The mask keeps the light that was recorded, and draws the fish where it is now.
    left->Node()->SetPosition({32, 44, 0});
    left->SharedMaterial()->SetColor("_OutlightColor", kBlue);
    Shoot();
    EXPECT_GT(PixelAt(32, 62).g, 0.7f);
    EXPECT_LT(PixelAt(32, 62).b, 0.1f);
    EXPECT_THAT(PixelAt(32, 82), IsColor(kBlack));

    right->Node()->AddComponent<OutlineBreath>()->breathMinLight = 1;
    // The new recording replaces the old one. The left fish lost its mark in the first recording
    // and so drops out, while the right one, marked just now, comes in.
    glow->addOutLightFish();
    Shoot();
    EXPECT_THAT(PixelAt(32, 82), IsColor(kBlack));
    EXPECT_GT(PixelAt(96, 82).g, 0.7f);

    // The recording still refers to this fish, so drawing has to cope with a renderer destroyed
    // since then.
    DestroyNow(right->Node());
    Shoot();
    EXPECT_THAT(PixelAt(96, 82), IsColor(kBlack));
    ExpectTidy(glow);
}

TEST_F(Glow, ReturnsBothTexturesThatItBorrowed) {
    const TargetShape screen{128, 128};
    const auto first = RenderTexture::GetTemporary(screen), second = RenderTexture::GetTemporary(screen);
    for (const auto& texture : {first, second}) RenderTexture::ReleaseTemporary(texture);
    Attach<OutlinePostEffectCmdBuffer>(camera, [](auto& effect) {
        effect.outlineShader = FindShader("Glow/Mask");
    })->SetEnabled(false);
    // The pool held exactly these two textures of this shape before the effect borrowed. Getting
    // both again, in the same order, shows that the effect returned them; had it kept one, the
    // pool would have had to hand out another.
    EXPECT_TRUE(RenderTexture::GetTemporary(screen) == first);
    EXPECT_TRUE(RenderTexture::GetTemporary(screen) == second);
}

TEST_F(Glow, TheControllerRecordsEachSubmeshInItsOwnLight) {
    const auto fish = AddFish({64, 64, 0}, true).As<SkinnedMeshRenderer>();
    // This has to be a copy: the next line replaces the very list that it was read from.
    const std::vector<uint32_t> both = fish->sharedMesh->Data().submeshes[0];
    fish->sharedMesh->Edit().submeshes = {{both.begin(), both.begin() + 3}, {both.begin() + 3, both.end()}};
    fish->SetSharedMaterials({Glowing(kGreen), Glowing(kBlue)});
    const auto controller = Attach<OutLightRTController>(camera, [&](auto& effect) {
        effect.outlineShader = FindShader("Glow/Mask");
        effect.outlineMaterial = Make<Material>(effect.outlineShader);
        effect.targetObject = shoal;
    });
    // The controller draws its mask into a texture and not onto the screen, so the test appends a
    // copy to the screen and attaches the buffer itself.
    controller->commandBuffer->Blit(controller->renderTexture, TargetName::CameraTarget());
    camera->AddCommandBuffer(CameraEvent::AfterTransparent, controller->commandBuffer);
    Shoot();
    // Each submesh is one of the square's two triangles, half of 1024 pixels. The tolerance covers
    // the pixels along the shared diagonal.
    EXPECT_NEAR(CountPixels(kGreen), 512, 20);
    EXPECT_NEAR(CountPixels(kBlue), 512, 20);
    ExpectTidy(controller);
}

}  // namespace
}  // namespace Halmora
