/*
 * Sets up casters over a white floor and compares the floor's colour where a shadow or reflection
 * should fall with a spot where it should not. The floor fixture looks down in perspective, so its
 * tests name points in the world and `Seen` turns them into pixels. Mirrors, planar shadows,
 * projector shadows and ground shadows are tested there. The last two tests use the plain fixture
 * for flat shadows and for the global shadow distance. Expected positions follow from the light's
 * direction and the caster's height.
 */
#include "platform/packages/resources.h"
#include "platform/render/light.h"
#include "platform/render/projector.h"
#include "platform/scene/scene.h"
#include "presentation/render/effect_test.h"
#include "presentation/render/shadows/drop_shadows.h"
#include "presentation/render/shadows/model_shadows.h"
#include "presentation/render/shadows/planar_reflection_ex.h"

namespace Halmora {
namespace {

using testing::Contains;

/// The camera looks down at a floor at height 0, on which squares stand.
class OnAFloor : public EffectTest {
protected:
    OnAFloor() {
        camera->orthographic = false;
        // The position has to be set before `LookAt`, which derives the rotation from it.
        camera->Node()->SetPosition({0, 4, -8});
        camera->Node()->LookAt({0, 0, 0});
        floor->Node()->SetLocalScale({20, 1, 20});
        MeshData& flat = floor->GetComponent<MeshHolder>()->OwnMesh()->Edit();
        // Lays the upright square flat by turning its y into z. The edit goes through `OwnMesh`,
        // so that the squares standing on the floor keep their shape.
        for (Vec3& corner : flat.positions) corner = {corner.x, 0, corner.y};
    }

    // Gives the colour of whatever covers the point's pixel, which need not be at that point. A
    // point below the floor thus shows the floor in front of it, and with it the reflection.
    Color Seen(Vec3 point) const {
        const glm::ivec3 pixel = camera->WorldToScreenPoint(point);
        return PixelAt(pixel.x, pixel.y);
    }

    Ref<MeshRenderer> floor = AddSquare(Paint(kWhite), {0, 0, 0});
};

TEST_F(OnAFloor, AMirrorShowsWhatStandsAboveItAndNothingElse) {
    const auto polish = Paint(kBlue, "Mirror/Floor");
    polish->SetFloat("_Reflectance", 1);
    floor->SetSharedMaterial(polish);
    AddSquare(Paint(kRed), {1, 2, 0}, 1.5f);
    AddSquare(Paint(kGreen), {-1, -1, 0}, 1.5f);
    // This square stands above the mirror like the red one and differs by its layer, which the
    // mirror leaves out.
    AddSquare(Paint(kGreen), {-3, 2, 0}, 1.5f)->Node()->SetLayer(4);
    const auto mirror = Attach<PlanarReflectionEx>(
        floor, [](auto& effect) { effect.m_matCopyDepth = Resources::Load<Material>("Effects/copy_depth"); });
    Shoot();
    // The mirror image of a point at height 2 appears at height -2, so the red square is looked
    // for there. By the same rule the green one at -1 would appear at 1 if it were not clipped.
    EXPECT_THAT(Seen({1, -2, 0}), IsColor(kRed));
    EXPECT_THAT(Seen({-1, 1, 0}), IsColor(kBlue)) << "What lies below the mirror is clipped";
    EXPECT_THAT(Seen({-3, -2, 0}), IsColor(kBlue));
    // A mirrored view reverses the winding of triangles, so culling is inverted while it is drawn.
    // If that stayed on, later draws would lose their front faces.
    EXPECT_FALSE(Gpu::InvertsCulling());

    polish->SetFloat("_Fade", 3);
    Shoot();
    // The reflection weakens with height above the mirror. Both points lie within the red square,
    // which reaches from 1.25 to 2.75.
    EXPECT_GT(Seen({1, -1.5f, 0}).r, Seen({1, -2.5f, 0}).r + 0.04f);
    ExpectTidy(mirror);
}

/// Notes where each camera that draws its renderer stands.
class Witness : public Component, public RendererHook {
public:
    void OnWillRender(Camera& viewer) override { seenFrom.push_back(viewer.Node()->Position()); }

    std::vector<Vec3> seenFrom;
};

TEST_F(OnAFloor, AMirrorCameraStandsMirroredOnlyWhileItRenders) {
    const auto witness = AddSquare(Paint(kRed), {0, 1, 0}, 1)->Node()->AddComponent<Witness>();
    const auto mirror = Attach<PlanarReflectionEx>(floor, [](auto&) {});
    Shoot();
    // The main camera stands at height 4, so its mirrored place is at -4. After the picture the
    // helper must be back at the main camera's own position.
    EXPECT_THAT(witness->seenFrom, Contains(Vec3(0, -4, -8)));
    const Ref<SceneObject> helper = Scene::Find(std::to_string(floor->Node()->InstanceId()));
    // An assertion that ends the test, since the next line reads through `helper`.
    ASSERT_TRUE(helper && helper->GetComponent<Camera>());
    EXPECT_EQ(helper->Position(), Vec3(0, 4, -8));
}

TEST_F(OnAFloor, APlanarShadowFallsAlongTheLightWhileItsPassIsOn) {
    const auto model = AddSquare<SkinnedMeshRenderer>(Paint(kRed, "Models/Lit"), {0, 0.5f, 0}, 1);
    model->Node()->SetLocalScale({2, 4, 1});
    const auto shadow = Attach<PlanarShadow>(model, [](auto& planar) {
        planar.ShadowProjDir = {1, -1, -1, 1};
        planar.ShadowPlane = {0, 1, 0, -0.35f};
        planar.ShadowFadeParams = {10, 1, 0.5f, 0};
    });
    const auto toggle = model->Node()->AddComponent<ShadowPassOnOff>();
    Shoot();
    // The component sets the plane's height itself, so the -0.35 given above does not last.
    EXPECT_NEAR(shadow->ShadowPlane.w, 0.01f, 1e-6f);
    EXPECT_THAT(Seen({1.5f, 0, -1.5f}), IsColor(kWhite));
    toggle->useShadow = true;
    Shoot();
    // The light moves one unit along x and one back along z for each unit down, so the model's
    // point {0, 1.5, 0} lands on {1.5, 0, -1.5}. The opposite side stays lit.
    EXPECT_THAT(Seen({1.5f, 0, -1.5f}), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(Seen({-1.5f, 0, -1.5f}), IsColor(kWhite));
}

TEST_F(OnAFloor, AProjectorThrowsTheShadowsOfItsCasters) {
    for (const auto& [x, layer] : {std::pair(2.f, 1), {-2.f, 2}}) {
        const auto roof = AddSquare(Paint(kRed), {x, 2, -1}, 2)->Node();
        // Turned flat, the roofs leave the floor beneath them in view of the camera and cast a
        // broad shadow straight down.
        roof->SetEulerAngles({90, 0, 0});
        roof->SetLayer(layer);
    }
    for (bool useCommandBuffer : {false, true}) {
        SCOPED_TRACE(useCommandBuffer);
        const auto projector = SceneObject::Create()->AddComponent<Projector>();
        projector->Node()->SetPosition({0, 10, 0});
        projector->Node()->SetEulerAngles({90, 0, 0});
        projector->material = Paint({0, 0, 0, 0.5f}, "ProjectorShadow/ShadowReceiver");
        const auto shadow = Attach<ProjectorShadow>(projector, [&](auto& effect) {
            effect.mProjectorSize = 5;
            effect.mRenderTexSize = 128;
            // Layer 1 alone casts, so the roof on layer 2 leaves no shadow. The caster's layer is
            // also barred from receiving, which keeps its roof pure red.
            effect.mLayerCaster = effect.mLayerIgnoreReceiver = 1 << 1;
            effect.mUseCommandBuf = useCommandBuffer;
        });
        Shoot();
        EXPECT_THAT(Seen({2, 0, -1}), IsColor({0.5f, 0.5f, 0.5f}));
        EXPECT_THAT(Seen({-2, 0, -1}), IsColor(kWhite));
        EXPECT_THAT(Seen({2, 2, -1}), IsColor(kRed));
        ExpectTidy(shadow);
        // Without this, the first projector would darken the floor a second time in the next
        // round.
        DestroyNow(projector->Node());
    }
}

TEST_F(OnAFloor, AGroundShadowLiesOnItsReceiver) {
    SceneObject::Create()->AddComponent<Light>()->Node()->SetEulerAngles({45, 180, 0});
    const auto model = AddSquare(Paint({0, 0, 0, 0.5f}, "Models/GroundShadow"), {0, 3, 0}, 1.5f);
    const auto ground = SceneObject::Create();
    ground->SetPosition({0, 1, 0});
    // The component gets its caster and its receiver before it joins the ground, so it does not
    // start without them.
    const auto feeder = Make<GetWorldSpace>();
    feeder->MJ = model->Node();
    feeder->reciever = ground;
    expectedErrors = 2;
    ground->Attach(feeder);
    Shoot();
    // The light falls at 45 degrees towards negative z, so the model at height 3 throws its shadow
    // 2 units down and 2 along, onto {0, 1, -2}. Were it to fall on the floor, it would lie at {0,
    // 0, -3}, which must be white.
    EXPECT_THAT(Seen({0, 1, -2}), IsColor({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(Seen({0, 0, -3}), IsColor(kWhite));
}

using Shadows = EffectTest;

TEST_F(Shadows, FollowTheirFlatCasters) {
    const auto sprite = SceneObject::Create()->AddComponent<SpriteRenderer>();
    sprite->sprite = PlainSprite(kWhite, 16, 16);
    Attach<SpriteShadow>(sprite, [](auto& shadow) {
        shadow.shadowColor = kBlue;
        shadow.shadowOffset = {4, -4};
    });
    Attach<SetGlobalShadowOffset>(camera, [](auto& scene) { scene.SceneShadowOffset = {1, -1, 1, 3}; });
    const auto blob = SceneObject::Create()->AddComponent<ShadowAdapt>();
    blob->transCaster = sprite->Node();
    RunFrames();
    // The sprite moves after the shadows were set up, so they have to follow. It now covers 56 to
    // 71 both ways and its shadow 60 to 75 by 52 to 67, so (74, 54) lies in the shadow alone.
    sprite->Node()->SetPosition({64, 64, 0});
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 16 * 16);
    EXPECT_THAT(PixelAt(74, 54), IsColor(kBlue));
    EXPECT_EQ(blob->Node()->Position(), Vec3(64.5f, 63, 1));
    EXPECT_EQ(blob->Node()->LocalScale(), Vec3(3));
    EXPECT_EQ(Shader::Globals().GetVector("_ShadowOffsetSign"), Vec4(1, -1, 1, 3));
}

TEST_F(Shadows, TheirDistanceReturnsToWhatItsControllerFound) {
    // A reference into the current settings, so each later read sees what the controller wrote.
    float& distance = Quality::Current().shadowDistance;
    distance = 7;
    const auto controller = camera->Node()->AddComponent<ShadowDistanceController>();
    distance = 9;
    RunFrames();
    EXPECT_EQ(distance, 100);
    controller->SetEnabled(false);
    // The controller noted 7 when it was added, before the 9 was written, and puts it back as soon
    // as it is disabled, with no frame in between.
    EXPECT_EQ(distance, 7);
}

}  // namespace
}  // namespace Halmora
