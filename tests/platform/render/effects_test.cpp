/*
 * Checks what happens around the plain drawing of a scene: image effects, hooks, command buffers,
 * replacement shaders, projectors and reading pixels back. Small shaders turn what they sample or
 * receive into colours that can be worked out by hand, and after Shoot the tests compare pixels,
 * calls or logged errors. Effect and Spy are components put on a camera's or a renderer's node,
 * from where the renderer calls them during the frame.
 */
#include "platform/render/command_buffer.h"
#include "platform/render/projector.h"
#include "platform/render/render_hooks.h"
#include "scenery.h"
#include "support/logged.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

using Effects = PixelTest;

// Makes a material whose output is an expression over c, the sample taken from the named texture
// at vUv. Directives go in front of the fragment part, where a queue can be set. The doubled
// braces are how fmt writes a single one.
Ref<Material> Shading(std::string_view sampler, std::string_view expression, std::string_view directives = "") {
    return MaterialOf(
        fmt::format("@shader Test\n{}\n@fragment\nuniform sampler2D {};\n"
                    "void main() {{ vec4 c = texture({}, vUv); oColor = {}; }}",
                    directives, sampler, sampler, expression));
}

struct Effect : Component, ImageEffect {
    void ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        // An effect left without a material fails at Require, which the chain test uses to get a
        // failing link.
        Gpu::Blit(source, destination, &Require(material, "The material"));
    }
    Ref<Material> material;
};

// Serves both as a renderer's hook and as a camera's: the node it sits on decides which of the two
// methods is called, and both pass the camera on to onCall.
struct Spy : Component, RendererHook, CameraHook {
    void OnWillRender(Camera& camera) override { onCall(camera); }
    void OnBeforeRender(Camera& camera) override { onCall(camera); }
    Delegate<void(Camera&)> onCall;
};

}  // namespace

TEST_F(Effects, ChainInOrderAndOneThatFailsPassesTheImageOn) {
    const Logged logged;
    const auto camera = AddPixelCamera();
    AddSprite(kRed, {8, 8, 0});
    // Swizzling red (1, 0, 0) to brga gives green (0, 1, 0). The last effect keeps that and sets
    // blue to 0.5, so the expected colour needs both effects in this order.
    camera->Node()->AddComponent<Effect>()->material = Shading("_MainTex", "c.brga");
    camera->Node()->AddComponent<Effect>();
    camera->Node()->AddComponent<Effect>()->material = Shading("_MainTex", "vec4(c.rg, 0.5, 1)");
    for (bool hdr : {false, true}) {
        camera->allowHdr = hdr;
        Shoot();
        EXPECT_THAT(PixelAt(8, 8), IsColor({0, 1, 0.5f, 1}));
        // The sprite is at the bottom and this pixel near the top, so an effect that turned the
        // image upside down would swap the two results.
        EXPECT_THAT(PixelAt(8, 56), IsColor({0, 0, 0.5f, 1}));
    }
    // One error for each of the two frames, both from the effect without a material.
    EXPECT_EQ(logged.Errors().size(), 2);
}

TEST_F(Effects, AVisibleRendererMayRenderAnotherCameraIntoItsTexture) {
    const auto main = AddPixelCamera();
    const auto mirror = AddPixelCamera();
    // Being disabled, it draws only when the hook below calls Render.
    mirror->SetEnabled(false);
    mirror->Node()->SetPosition({500, 500, -100});
    mirror->targetTexture = Make<RenderTexture>(TargetShape{16, 16, 16, TargetFormat::Rgb565});
    mirror->targetTexture->mipmaps = true;
    mirror->backgroundColor = kBlue;
    // The quad begins at the middle of the mirror's view and goes up, so the texture is green
    // above and blue below.
    AddQuad(Unlit(kGreen), {500, 516, 0});

    const auto surface = AddQuad(Unlit(kWhite), {32, 32, 0});
    surface->SharedMaterial()->SetMainTexture(mirror->targetTexture);
    std::vector<std::string> calls;
    surface->Node()->AddComponent<Spy>()->onCall = [&](Camera&) {
        calls.push_back("surface");
        mirror->Render();
        // The main camera is already rendering here, so this nested call must do nothing.
        // Otherwise the hooks would call each other without end, or "main" would be recorded
        // twice.
        main->Render();
    };
    main->Node()->AddComponent<Spy>()->onCall = [&](Camera&) { calls.push_back("main"); };
    mirror->Node()->AddComponent<Spy>()->onCall = [&](Camera&) { calls.push_back("mirror"); };

    Shoot();
    // The renderer's hook comes before the main camera's own, early enough for the mirror's
    // texture to be ready when the surface is drawn.
    EXPECT_THAT(calls, ElementsAre("surface", "mirror", "main"));
    EXPECT_THAT(PixelAt(32, 42), IsColor(kGreen));
    EXPECT_THAT(PixelAt(32, 22), IsColor(kBlue));
}

TEST_F(Effects, AHookMayDestroyWhatWasAboutToBeDrawnAndTheCameraToo) {
    const Logged logged;
    const auto camera = AddPixelCamera();
    const auto doomed = AddSprite(kRed, {32, 32, 0});
    // The sprite has already been found visible when it destroys itself, so the list of what to
    // draw must cope with entries that are gone.
    doomed->Node()->AddComponent<Spy>()->onCall = [&](Camera&) { DestroyNow(doomed->Node()); };
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 0);
    // This time the camera goes while its own frame is being prepared.
    AddSprite(kRed, {32, 32, 0})->Node()->AddComponent<Spy>()->onCall = [](Camera& seer) { DestroyNow(seer.Node()); };
    Shoot();
    EXPECT_THAT(logged.Errors(), ElementsAre());
}

TEST_F(Effects, ABufferCopiesThePictureSoFarForLaterMaterials) {
    const auto camera = AddPixelCamera();
    AddQuad(Unlit(kRed), {16, 16, 0});
    // Queue 3000 puts this quad after the opaque ones, and so after the buffer has made its copy.
    AddQuad(Shading("_Behind", "c", "@queue 3000"), {48, 48, 0});
    const auto buffer = Make<CommandBuffer>();
    buffer->GetTemporary("Copy", {32, 32});
    buffer->Blit(TargetName::Active(), "Copy");
    buffer->SetGlobalTexture("_Behind", "Copy");
    // Released inside the buffer, yet the quad drawn later still has to find the picture through
    // the global texture.
    buffer->ReleaseTemporary("Copy");
    camera->AddCommandBuffer(CameraEvent::AfterOpaque, buffer);
    Shoot();
    // The quad shows the whole copy on its 32 units: pixel 40 is a quarter of the way in and shows
    // screen position 16, which is red. Pixel 56 shows position 48, still empty when the copy was
    // made.
    EXPECT_THAT(PixelAt(40, 40), IsColor(kRed));
    EXPECT_THAT(PixelAt(56, 56), IsColor(kBlack));
}

TEST_F(Effects, AMaskTargetCanUseTheDepthOfTheCamera) {
    const auto camera = AddPixelCamera();
    const auto marked = AddQuad(Unlit(kRed), {32, 32, 0});
    AddQuad(Unlit(kBlue), {48, 32, -10});
    const auto buffer = Make<CommandBuffer>();
    buffer->GetTemporary("Mask", {64, 64});
    buffer->SetTarget("Mask", TargetName::CameraTarget());
    // The false keeps the depth, which here is the camera's own. Clearing it would let the mask
    // show through the blue quad.
    buffer->ClearTarget(kBlack, false);
    // The quad is drawn again at the very depth it wrote before, so an equal depth must pass.
    buffer->DrawRenderer(marked, Unlit(kWhite));
    buffer->Blit("Mask", TargetName::CameraTarget());
    camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, buffer);
    Shoot();
    // The nearer blue quad hides everything from x 32 on, so of 16 to 48 only 16 columns remain,
    // by 32 rows.
    EXPECT_EQ(CountPixels(kWhite), 16 * 32);

    camera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, buffer);
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 0);
}

TEST_F(Effects, TheDepthTextureHoldsWhatIsOpaque) {
    const auto camera = AddPixelCamera();
    camera->rendersDepthTexture = true;
    camera->farClip = 400;
    AddQuad(Unlit(kRed), {32, 32, 0});
    camera->Node()->AddComponent<Effect>()->material = Shading("_CameraDepthTexture", "c.rrra");
    Shoot();
    // The quad is 100 units from the camera and the far plane 400, giving 0.25. Where nothing was
    // drawn the depth stays at 1.
    EXPECT_THAT(PixelAt(32, 32), IsColor({0.25f, 0.25f, 0.25f, 1}));
    EXPECT_THAT(PixelAt(2, 2), IsColor(kWhite));
}

TEST_F(Effects, AReplacementShaderDrawsTheTaggedMaterialsWithTheirOwnValues) {
    const auto camera = AddPixelCamera();
    AddQuad(Unlit(kRed), {16, 16, 0});
    AddSprite(kWhite, {48, 48, 0});
    // The tag lists two values, and materials whose RenderType matches neither, such as the
    // sprite's, are not drawn. The swizzle turns the quad's own red into green, which shows that
    // its value reached the new shader.
    camera->SetReplacementShader(Make<Shader>("@shader Caster\n@tag RenderType Cutout Opaque\n@fragment\n"
                                              "uniform vec4 _Color;\nvoid main() { oColor = _Color.grba; }"),
                                 "RenderType");
    Shoot();
    EXPECT_THAT(PixelAt(16, 16), IsColor(kGreen));
    EXPECT_THAT(PixelAt(48, 48), IsColor(kBlack));
}

TEST_F(Effects, AProjectorPaintsTheReceiversThatItDoesNotIgnore) {
    AddPixelCamera();
    AddQuad(Unlit(kBlue), {16, 16, 0});
    AddQuad(Unlit(kBlue), {48, 48, 0})->Node()->SetLayer(4);
    const auto projector = SceneObject::Create()->AddComponent<Projector>();
    projector->Node()->SetPosition({32, 32, -10});
    projector->orthographic = true;
    projector->orthographicSize = 32;
    // Layer 4 holds the second quad, which therefore stays plain blue.
    projector->ignoredLayers = 1 << 4;
    projector->material = MaterialOf(
        "@shader Beam\n@blend One One\n@fragment\nuniform mat4 uProjector;\n"
        "void main() { oColor = vec4((uProjector * vec4(vWorld, 1)).xy, 0, 1); }");
    Shoot();
    // The projector covers 0 to 64, so its matrix takes (16, 8) to (0.25, 0.125). That is added to
    // the blue of the quad.
    EXPECT_THAT(PixelAt(16, 8), IsColor({0.25f, 0.125f, 1, 1}));
    EXPECT_THAT(PixelAt(48, 48), IsColor(kBlue));
    // Nothing stands here to receive the beam, so it leaves no trace.
    EXPECT_THAT(PixelAt(48, 8), IsColor(kBlack));
}

TEST_F(Effects, ReadingPixelsIsClippedToTheScreen) {
    AddPixelCamera();
    AddSprite(kRed, {56, 56, 0});
    Shoot();
    const auto capture = Make<PixelTexture>(8, 8);
    // The rectangle reaches from 60 to 68 on a screen that ends at 64. Pixels 0 to 3 are read, and
    // the others keep the clear colour they had.
    capture->ReadPixels({60, 60, 8, 8});
    EXPECT_THAT(capture->GetPixel(3, 3), IsColor(kRed));
    EXPECT_THAT(capture->GetPixel(4, 3), IsColor(Color::Clear()));
}
