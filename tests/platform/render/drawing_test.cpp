/*
 * Builds small scenes in front of a camera, draws them with Shoot, then checks the pixels, the
 * render statistics or the logged errors. One world unit covers one pixel and the camera looks
 * along +z, so expected pixels and counts follow from positions and sizes: a 32-unit quad at (16,
 * 16) covers 0 to 32 both ways. A change to a scene can be seen only after another Shoot, so the
 * longer tests change, shoot and check in turn.
 */
#include "platform/json/json.h"
#include "platform/render/debug_draw.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_stats.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "scenery.h"
#include "support/frames.h"
#include "support/logged.h"

using namespace Platform;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Drawing = PixelTest;

TEST_F(Drawing, SpritesSortByLayerThenOrderThenDistance) {
    AddPixelCamera();
    const auto red = AddSprite(kRed, {32, 32, 0});
    const auto green = AddSprite(kGreen, {32, 32, 5});
    // The comma draws first and then yields the pixel, so each call sees the changes made since
    // the last one.
    const auto front = [&] { return Shoot(), PixelAt(32, 32); };
    // With layer and order equal, the nearer sprite wins: red at z 0 covers green at z 5.
    EXPECT_THAT(front(), IsColor(kRed));
    green->SetSortingOrder(1);
    EXPECT_THAT(front(), IsColor(kGreen));
    // The layer outranks the order, so red comes out on top although its order is still below
    // green's 1.
    red->SetSortingLayerName("Popup");
    EXPECT_THAT(front(), IsColor(kRed));
    red->color.a = 0.25f;
    // A quarter of red over the green behind it: 0.25 red and 1 - 0.25 = 0.75 green. This holds
    // only if green is drawn first.
    EXPECT_THAT(front(), IsColor({0.25f, 0.75f, 0, 1}));
    DestroyNow(red->Node());
    EXPECT_THAT(front(), IsColor(kGreen));
    EXPECT_EQ(CountPixels(kGreen), 16 * 16);
}

TEST_F(Drawing, ASpriteStandsUprightOnItsPivotAndFlipsAboutIt) {
    AddPixelCamera();
    const auto texture = Make<PixelTexture>(2, 2);
    texture->filter = TextureFilter::Nearest;
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(1, 1, kBlue);
    const auto renderer = AddSprite(kWhite, {32, 32, 0});
    // Two pixels at 0.1 pixels per unit make a sprite 20 units wide. With the pivot in its lower
    // left corner it covers 32 to 52, so each texel is a block of 10 units.
    renderer->sprite = Make<Sprite>(texture, Rect{0, 0, 2, 2}, Vec2(0), 0.1f);
    Shoot();
    EXPECT_THAT(PixelAt(35, 35), IsColor(kRed));
    EXPECT_THAT(PixelAt(50, 50), IsColor(kBlue));

    // Flipping mirrors about the pivot and not about the middle, so the sprite now covers 12 to 32
    // across. The point 3 units right of the pivot moves to 3 units left of it, from x 35 to 29.
    renderer->flipX = true;
    // The texture has been drawn already, so this also checks that a later edit reaches the
    // screen.
    texture->SetPixel(1, 1, kGreen);
    Shoot();
    EXPECT_THAT(PixelAt(29, 35), IsColor(kRed));
    EXPECT_THAT(PixelAt(14, 50), IsColor(kGreen));
}

TEST_F(Drawing, OpaqueMeshesHideWhatIsBehindAndShowOnlyTheirFronts) {
    AddPixelCamera();
    const auto wall = AddQuad(Unlit(kRed), {32, 32, 0});
    // The high order makes the sprite come late, yet it lies behind the wall and must fail the
    // depth test there.
    AddSprite(kGreen, {32, 32, 5})->SetSortingOrder(9);
    Shoot();
    EXPECT_THAT(PixelAt(32, 32), IsColor(kRed));

    // A negative scale reverses the winding of the triangles. Culling has to allow for that, or
    // the wall would vanish.
    wall->Node()->SetLocalScale({-32, 32, 1});
    Shoot();
    EXPECT_THAT(PixelAt(32, 32), IsColor(kRed)) << "a mirrored object keeps its front";

    // Half a turn shows the camera the back of the quad, which is culled and leaves no depth
    // either, so the sprite appears.
    wall->Node()->SetLocalEulerAngles({0, 180, 0});
    Shoot();
    EXPECT_THAT(PixelAt(32, 32), IsColor(kGreen));
}

TEST_F(Drawing, CamerasLayerByDepthAndSeeOnlyTheirMaskAndView) {
    const auto upper = AddPixelCamera();
    upper->depth = 1;
    // The upper camera keeps the colours of the lower one but drops its depth. Without that the
    // quad at z -50 would hide the sprite at z 0.
    upper->clearMode = ClearMode::DepthOnly;
    upper->cullingMask = 1 << 5;
    const auto lower = AddPixelCamera();
    lower->backgroundColor = kBlue;
    lower->cullingMask = 1;
    AddQuad(Unlit(kRed), {32, 32, -50});
    AddSprite(kGreen, {32, 32, 0})->Node()->SetLayer(5);
    // The sprite spans 92 to 108, beyond the 64 units in view. Its layer is not what keeps it out.
    const auto outside = AddSprite(kWhite, {100, 32, 0});

    Shoot();
    // One draw is the quad for the lower camera, the other the green sprite for the upper one. The
    // sprite outside costs none.
    EXPECT_EQ(RenderStats::Current().drawCalls, 2);
    EXPECT_FALSE(outside->IsVisible());
    EXPECT_THAT(PixelAt(32, 32), IsColor(kGreen));
    // The quad covers 16 to 48 and the sprite only 24 to 40, so at 20 the lower camera's picture
    // shows through.
    EXPECT_THAT(PixelAt(20, 20), IsColor(kRed));
    EXPECT_THAT(PixelAt(2, 2), IsColor(kBlue));

    // The lower camera now clears only the right half, so x 2 belongs to no camera's background
    // and stays black.
    lower->viewport = {0.5f, 0, 0.5f, 1};
    Shoot();
    EXPECT_THAT(PixelAt(2, 2), IsColor(kBlack));
    EXPECT_THAT(PixelAt(60, 2), IsColor(kBlue));
}

TEST_F(Drawing, OwnMaterialsAndPropertyBlocksLeaveTheSharedMaterialAlone) {
    AddPixelCamera();
    const auto shared = Unlit(kRed);
    AddQuad(shared, {16, 16, 0});
    const auto own = AddQuad(shared, {48, 16, 0});
    // The renderer gets a copy of its own here, so the quad at (16, 16), which uses the same
    // material, stays red.
    own->OwnMaterial()->SetMainColor(kGreen);
    const auto first = own->SharedMaterial();
    // Asking again must return the same copy. A new one each time would lose earlier changes for
    // whoever holds the first.
    EXPECT_TRUE(own->OwnMaterial() == first);
    PropertyBlock block;
    block.SetColor("_Color", kBlue);
    // The block overrides the colour for this renderer alone and leaves the material red.
    AddQuad(shared, {16, 48, 0})->SetPropertyBlock(block);
    Shoot();
    EXPECT_THAT(PixelAt(16, 16), IsColor(kRed));
    EXPECT_THAT(PixelAt(48, 16), IsColor(kGreen));
    EXPECT_THAT(PixelAt(16, 48), IsColor(kBlue));
}

TEST_F(Drawing, PassesKeywordsGlobalsAndDetailLevelChooseWhatAShaderDoes) {
    AddPixelCamera();
    // Both passes add to a black background, so the pixel is the sum of the passes that ran. Each
    // check below turns one switch and reads off which terms are left.
    const auto material = MaterialOf(R"(@shader Test
        @keywords BLUE
        @blend One One
        @pass
        @fragment
        uniform float _Red;
        void main() {
            oColor = vec4(_Red, 0, 0, 1);
        #ifdef BLUE
            oColor.b = 1.0;
        #endif
        }
        @pass Glow
        @lod 200
        @fragment
        void main() { oColor = vec4(0, 1, 0, 1); })");
    AddQuad(material, {32, 32, 0});
    const auto center = [&] { return Shoot(), PixelAt(32, 32); };
    // Nothing has set _Red yet, so the first pass adds no colour and only the green of Glow
    // remains.
    EXPECT_THAT(center(), IsColor(kGreen));
    Shader::Globals().SetFloat("_Red", 1);
    material->EnableKeyword("BLUE");
    // The global supplies _Red because the material has no value of its own: (1, 0, 1) from the
    // first pass plus (0, 1, 0) from Glow.
    EXPECT_THAT(center(), IsColor(kWhite));
    // Glow asks for level 200, above the limit of 150, so it drops out and red plus blue is left.
    // A limit equal to the level lets it in again.
    Quality::Current().maximumShaderLod = 150;
    EXPECT_THAT(center(), IsColor(kMagenta));
    Quality::Current().maximumShaderLod = 200;
    material->SetPassEnabled("Glow", false);
    // The material's own value takes precedence over the global, which is still 1.
    material->SetFloat("_Red", 0);
    EXPECT_THAT(center(), IsColor(kBlue));
}

TEST_F(Drawing, PropertiesDriveTheStencil) {
    AddPixelCamera();
    const auto stencilled = [](Comparison test, StencilOperation operation, int colorMask) {
        auto material = Material::Builtin(BuiltinShader::kUi)->Copy();
        material->SetInt("_Stencil", 1);
        material->SetInt("_StencilComp", static_cast<int>(test));
        material->SetInt("_StencilOp", static_cast<int>(operation));
        material->SetInt("_ColorMask", colorMask);
        return material;
    };
    // Colour mask 0 leaves the red sprite invisible, but it still writes 1 to the stencil over 16
    // to 32. It has to be drawn before the green one, which tests for that value.
    AddSprite(kRed, {24, 24, 0})->SetSharedMaterial(stencilled(Comparison::Always, StencilOperation::Replace, 0));
    AddSprite(kGreen, {32, 32, 0})->SetSharedMaterial(stencilled(Comparison::Equal, StencilOperation::Keep, 15));
    Shoot();
    // Green covers 24 to 40 and passes only where the stencil holds 1, so the overlap from 24 to
    // 32 is what remains.
    EXPECT_EQ(CountPixels(kGreen), 8 * 8);
    EXPECT_EQ(CountPixels(kRed), 0);
}

TEST_F(Drawing, OverlaysFollowEveryCameraAndClipInTheirOwnSpace) {
    struct Overlay : Drawable {
        void Enqueue(DrawQueue& queue) override {
            // A queue without a camera is the one for overlays. Adding the part for cameras as
            // well would draw it in their pictures too.
            if (!queue.GetCamera()) queue.Add(*this, 0, RenderQueue::kTransparent, {});
        }
        void DrawPart(int, Camera*) override { Gpu::Submit(draw, Compose({32, 32, 0}, FromEuler({}), Vec3(40))); }
        Draw draw{Mesh::Quad(), 0, Material::Builtin(BuiltinShader::kUi)};
    };
    AddPixelCamera();
    // Only 10 units from the camera and far in front of the overlay's z 0, so the overlay shows
    // only if it ignores the camera's depth.
    AddQuad(Unlit(kRed), {32, 32, -90});
    const auto glyphs = Make<PixelTexture>(1, 1, 1);
    // The texel is black, yet the overlay is expected in the pure tint, so the colour of this
    // one-channel texture must not be multiplied in.
    glyphs->SetPixel(0, 0, kBlack);
    Draw& draw = SceneObject::Create()->AddComponent<Overlay>()->draw;
    draw.texture = glyphs;
    draw.tint = kGreen;
    // The clip is in the quad's own units, where it runs from -0.5 to 0.5. Scaled by 40, x from 0
    // to 0.25 gives 10 pixels, and y from 0 is cut by the quad itself at 0.5, giving 20.
    draw.clip = Rect{0, 0, 0.25f, 5};
    Shoot();
    EXPECT_EQ(CountPixels(kGreen), 10 * 20);
    EXPECT_THAT(PixelAt(33, 33), IsColor(kGreen));
}

TEST_F(Drawing, LightFallsOnWhatFacesItAndFogCoversWhatIsFar) {
    AddPixelCamera();
    AddQuad(Material::Builtin(BuiltinShader::kLit), {32, 32, 0})->GetComponent<MeshHolder>()->sharedMesh = Mesh::Cube();
    const auto light = SceneObject::Create()->AddComponent<Light>();
    light->color = kRed;
    // Tilted by 60 degrees, the light meets the face towards the camera with a cosine of 0.5, so
    // half its red arrives. The ambient green is added whatever the angle.
    light->Node()->SetLocalEulerAngles({60, 0, 0});
    Atmosphere& air = Atmosphere::Current();
    air.ambientLight = {0, 0.2f, 0, 1};
    // The light is shaded by another path when no pixel lights are allowed, and both must agree on
    // a flat face.
    for (int pixelLights : {0, 1}) {
        Quality::Current().pixelLightCount = pixelLights;
        Shoot();
        EXPECT_THAT(PixelAt(32, 32), IsColor({0.5f, 0.2f, 0, 1}));
    }
    air.fog = true;
    air.fogColor = kBlue;
    // The face is about 100 units from the camera, halfway to the end of the fog, so half the lit
    // colour and half the blue remain.
    air.fogEndDistance = 200;
    Shoot();
    EXPECT_THAT(PixelAt(32, 32), IsColor({0.25f, 0.1f, 0.5f, 1}));
}

TEST_F(Drawing, ALineIsARibbonOfItsWidth) {
    AddPixelCamera();
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    line->points = {{10, 20, 0}, {30, 20, 0}, {50, 20, 0}};
    line->startWidth = line->endWidth = 4;
    Shoot();
    // From x 10 to 50 is 40 pixels by a width of 4. The point in the middle must leave no gap, nor
    // may the ends stick out.
    EXPECT_EQ(CountPixels(kWhite), 40 * 4);
}

TEST_F(Drawing, DebugOutlinesShowForOneFrameWhileSwitchedOn) {
    AddPixelCamera();
    const auto outlined = [&] {
        // Height 10.5 runs through the centres of a pixel row, so rounding cannot shift the line
        // to the next row.
        DebugDraw::Line({0, 10.5f, 0}, {64, 10.5f, 0}, kGreen);
        return Shoot(), CountPixels(kGreen);
    };
    EXPECT_EQ(outlined(), 0);
    DebugDraw::SetEnabled(true);
    // Whether the last pixel of a line is lit depends on the rasteriser, hence the tolerance of
    // one.
    EXPECT_NEAR(outlined(), 64, 1);
    Shoot();
    EXPECT_EQ(CountPixels(kGreen), 0);
}

TEST_F(Drawing, AShaderThatDoesNotCompileIsReportedOnceAndDrawsMagenta) {
    const Logged logged;
    AddPixelCamera();
    const auto material = MaterialOf("@shader Sea/Broken\n@fragment\n\nvoid main() { oColor = nonsense; }");
    AddQuad(material, {32, 32, 0});
    Shoot();
    // The second frame meets the same broken shader and must not log again.
    Shoot();
    EXPECT_THAT(PixelAt(32, 32), IsColor(kMagenta));
    EXPECT_FALSE(material->GetShader()->IsSupported());
    // The error has to name the line of the whole text, directives and blank line included, where
    // main stands on the fourth.
    EXPECT_THAT(logged.Errors(), ElementsAre(AllOf(HasSubstr("Sea/Broken"), HasSubstr("0:4"))));
}

TEST_F(Drawing, AMeshWithABadIndexIsRefusedAndTheRestIsDrawn) {
    const Logged logged;
    AddPixelCamera();
    // The quad has vertices 0 to 3, so 4 is the first index out of range. Editing the renderer's
    // own mesh keeps the shared quad intact for the green one.
    AddQuad(Unlit(kRed), {16, 16, 0})->GetComponent<MeshHolder>()->OwnMesh()->Edit().submeshes[0][0] = 4;
    AddQuad(Unlit(kGreen), {48, 48, 0});
    Shoot();
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("index beyond")));
    EXPECT_EQ(CountPixels(kGreen), 32 * 32);
}

TEST_F(Drawing, PosesMoveTheirOwnVerticesAndDrawEverythingElseAsTheirBaseHasItNow) {
    AddPixelCamera();
    const auto base = Mesh::Quad()->Copy();
    base->Edit().colors.assign(4, kGreen);
    // Two poses, so that one of them finds the base's buffers made again by the other.
    for (Vec3 position : {Vec3(16, 16, 0), Vec3(48, 48, 0)}) {
        const auto pose = Mesh::PoseOf(base);
        // Only positions are stored in the pose. The shift of 0.25 becomes 4 units at scale 16, so
        // the first square covers 12 to 28 instead of 8 to 24.
        for (Vec3 corner : base->Data().positions) pose->Edit().positions.push_back(corner + Vec3(0.25f, 0, 0));
        const auto renderer = AddQuad(Unlit(kWhite), position);
        renderer->Node()->SetLocalScale({16, 16, 1});
        renderer->GetComponent<MeshHolder>()->sharedMesh = pose;
    }
    Shoot();
    EXPECT_THAT(PixelAt(26, 16), IsColor(kGreen));
    EXPECT_THAT(PixelAt(10, 16), IsColor(kBlack));
    EXPECT_EQ(CountPixels(kGreen), 2 * 16 * 16);

    // Tangents come before the colours in the base's buffer, so the colours move within it.
    base->Edit().tangents.assign(4, Vec4(0, 0, 1, 1));
    base->Edit().colors.assign(4, kRed);
    // Three indices leave one of the two triangles. The poses hold no indices of their own and
    // must follow.
    base->Edit().submeshes[0].resize(3);
    Shoot();
    // The pixels whose centres lie on the diagonal belong to the half that is gone.
    EXPECT_EQ(CountPixels(kRed), 2 * (16 * 16 - 16) / 2);
    // Any green left would mean that a pose still reads colours from where they used to be.
    EXPECT_EQ(CountPixels(kGreen), 0);
}

TEST_F(Drawing, AFrameOfManyTrianglesIsHandedOverInPartsAndDrawnWhole) {
    AddPixelCamera();
    AddQuad(Unlit(kRed), {16, 16, 0});
    // Four draws of 10,000 triangles each, too small to cover a pixel's centre: a part ends after every second one.
    for (int draw = 0; draw < 4; ++draw) {
        const auto many = AddQuad(Unlit(kBlue), {48, 48, 0});
        MeshData& data = many->GetComponent<MeshHolder>()->OwnMesh()->Edit();
        data.submeshes[0].clear();
        // Repeating a vertex gives each triangle no area, so any blue pixel would be a fault in
        // the drawing.
        for (int i = 0; i < 10'000; ++i) data.submeshes[0].insert(data.submeshes[0].end(), {0, 1, 1});
    }
    AddQuad(Unlit(kGreen), {48, 16, 0});
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // The counter runs on from frame to frame, so only the difference tells what this one did.
        const int64_t before = RenderStats::Current().partsHandedOver;
        Shoot();
        EXPECT_EQ(RenderStats::Current().partsHandedOver - before, 2) << "the driver here draws on the processor";
        EXPECT_EQ(CountPixels(kRed), 32 * 32);
        // The green quad was added after the heavy draws, so it also shows that drawing goes on
        // properly after a part has been handed over.
        EXPECT_EQ(CountPixels(kGreen), 32 * 32);
        EXPECT_EQ(CountPixels(kBlue), 0);
    }
}

TEST_F(Drawing, DeviceObjectsAreMadeOnceAndGoWithTheirOwners) {
    AddPixelCamera();
    AddSprite(kRed, {8, 8, 0});
    // The blit and the first frame come before the baseline, so that whatever they create on first
    // use is already counted in it.
    Gpu::Blit(PixelTexture::White(), nullptr);
    Shoot();
    const RenderStats before = RenderStats::Current();
    Shoot();
    EXPECT_EQ(RenderStats::Current().meshUploads, before.meshUploads);
    EXPECT_EQ(RenderStats::Current().textureUploads, before.textureUploads);

    const auto passing = AddSprite(kGreen, {32, 32, 0});
    Gpu::Blit(nullptr, RenderTexture::GetTemporary({8, 8, 16}));
    // No reference to the temporary was kept, so it is fetched from the view, where the blit has
    // left it as the target.
    RenderTexture::ReleaseTemporary(Gpu::CurrentView().color);
    Shoot();
    EXPECT_GT(RenderStats::Current().liveGpuObjects, before.liveGpuObjects);
    DestroyNow(passing->Node());
    // A released temporary may be kept a while for reuse, so enough frames have to pass for it to
    // be given up.
    RunFrames(40);
    EXPECT_EQ(RenderStats::Current().liveGpuObjects, before.liveGpuObjects);
}

TEST_F(Drawing, PicturesThatANewSceneDoesNotDrawLeaveTheDriverAndComeBackFromTheirFiles) {
    const auto show = [](Color color, bool fromFile, Vec3 position) {
        const auto texture = Make<PixelTexture>(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, color);
        }
        // Loading its own PNG gives the texture a file to be restored from. Without this its
        // pixels exist only in memory.
        if (fromFile) texture->Load(texture->EncodePng());
        const auto renderer = AddSprite(kWhite, position);
        renderer->sprite = Make<Sprite>(texture, Rect{0, 0, 16, 16}, Vec2(0), 1.f);
        // Persistent objects outlive the scene load below, so the textures keep their owners and
        // only their device copies can go.
        renderer->Node()->MakePersistent();
        return renderer;
    };
    AddPixelCamera()->Node()->MakePersistent();
    const auto leftBehind = show(kRed, true, {0, 0, 0});
    const auto drawnOn = show(kGreen, true, {16, 0, 0});
    const auto withoutFile = show(kBlue, false, {32, 0, 0});
    Shoot();
    const int live = RenderStats::Current().liveGpuObjects;

    leftBehind->SetEnabled(false);
    withoutFile->SetEnabled(false);
    Scene::Load("Next", ReadTemplate(JsonObject{{"name", "Next"}}, "Next"));
    RunFrames(4);
    // Just the red picture goes: green is still being drawn, and blue has no file to come back
    // from.
    EXPECT_EQ(RenderStats::Current().liveGpuObjects, live - 1);

    leftBehind->SetEnabled(true);
    withoutFile->SetEnabled(true);
    Shoot();
    // Drawing red again restores its one device object, and the counts below show that its pixels
    // came back too.
    EXPECT_EQ(RenderStats::Current().liveGpuObjects, live);
    EXPECT_EQ(CountPixels(kRed), 16 * 16);
    EXPECT_EQ(CountPixels(kGreen), 16 * 16);
    EXPECT_EQ(CountPixels(kBlue), 16 * 16);
}

TEST_F(Drawing, ASceneRunsWithoutADisplayAndShowsOnTheNextOne) {
    AddPixelCamera();
    AddSprite(kRed, {32, 32, 0});
    Shoot();
    Display::Close();
    // Frames must run through without a device, and the objects made for the old one must not be
    // relied on afterwards.
    RunFrames(2);
    Screen::Resize(128, 64);
    Display::Open({.offScreen = true});
    Shoot();
    EXPECT_EQ(frame.width, 128);
    EXPECT_EQ(CountPixels(kRed), 16 * 16);
    // The height is still 64, so the sprite keeps its size. The view is centred on world x 32,
    // which now falls on pixel 64.
    EXPECT_THAT(PixelAt(64, 32), IsColor(kRed));
}
