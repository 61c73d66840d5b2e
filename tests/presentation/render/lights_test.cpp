/*
 * Draws small squares and compares single pixels with values worked out from angles and colours.
 * The fixture takes away ambient light and sheen, so that a lit square shows the light under test.
 * Other tests read the vectors and matrices given to shaders, count the pixels of split material
 * slots, or look through ice at a layer the camera leaves out.
 */
#include "framework/core/holders.h"
#include "platform/render/light.h"
#include "presentation/render/effect_test.h"
#include "presentation/render/lights/inner_ice_camera.h"
#include "presentation/render/lights/material_splitter.h"
#include "presentation/render/lights/model_lights.h"

namespace Halmora {
namespace {

class ModelLights : public EffectTest {
protected:
    ModelLights() {
        Atmosphere::Current().ambientLight = kBlack;
        matte->SetFloat("_Sheen", 0);
    }

    Ref<Material> matte = Paint(kWhite, "Models/Lit");
};

TEST_F(ModelLights, EachModelTakesThePresetOfItsOwnSeat) {
    for (const auto& [x, seat] : {std::pair(20.f, 1), {64.f, 5}, {108.f, 6}}) {
        const auto script = AddSquare(matte, {x, 64, 0})->Node()->AddComponent<LightDirectionScript>();
        script->SelfLightDirLB = {0, 0, -1};
        script->SelfLightDirBoss = {0, 4, -3};
        script->SelfLightDir = {0, 3, -4};
        script->SetSelfLight(seat);
    }
    Shoot();
    // Brightness follows the z share of the normalised direction: 1 for seat 1, 3/5 for seat 5
    // with SelfLightDirBoss and 4/5 for seat 6 with SelfLightDir.
    EXPECT_NEAR(PixelAt(20, 64).r, 0.8f, 0.01f);
    EXPECT_NEAR(PixelAt(64, 64).r, 0.8f * 0.6f, 0.01f);
    EXPECT_NEAR(PixelAt(108, 64).r, 0.8f * 0.8f, 0.01f);
    // The three squares share matte, so a seat's light must not be written into it.
    EXPECT_FALSE(matte->HasProperty("_SelfLight"));
}

TEST_F(ModelLights, ACustomLightShinesWhileItIsEnabled) {
    const auto light = SceneObject::Create()->AddComponent<CustomDirectionalLight>();
    // The list may hold an empty entry, and the objects after it are still lit.
    light->affectedObjects = {nullptr, AddSquare(matte)};
    light->lightColor = kGreen;
    // Turned by 60 degrees, the light gives cos 60 = 0.5 of its green.
    light->Node()->SetEulerAngles({0, 60, 0});
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor({0, 0.5f, 0}));
    light->SetEnabled(false);
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor(kBlack));
}

TEST_F(ModelLights, TheRoughnessTableGivesHighlights) {
    SceneObject::Create()->AddComponent<Light>();
    matte->SetMainColor(kBlack);
    AddSquare(matte);
    Shoot();
    EXPECT_THAT(PixelAt(64, 64), IsColor(kBlack));
    camera->Node()->AddComponent<SetCameraShaderVariants>();
    Shoot();
    EXPECT_GT(PixelAt(64, 64).r, 0.3f);
}

TEST_F(ModelLights, ShadersLearnHowCharactersAndTheirSurroundingsTurn) {
    const auto character = AddSquare(matte)->Node();
    character->SetEulerAngles({0, 90, 0});
    character->AddComponent<Dazazara_LightDir>();
    character->AddComponent<Serialize::Floats>()->value = {kPi / 2};
    character->AddComponent<CharacterRenderManager>();
    RunSeconds(1);
    // A quarter turn about y takes forward to +x and right to -z.
    EXPECT_NEAR(matte->GetVector("_CharacterForward").x, 1, 1e-5f);
    EXPECT_NEAR(matte->GetVector("_CharacterRight").z, -1, 1e-5f);
    EXPECT_NEAR(MapVector(Shader::Globals().GetMatrix("_RotateMatrix"), kRight).z, 1, 0.01f);
    EXPECT_FALSE(character->GetComponent<Serialize::Floats>());
}

TEST_F(ModelLights, ASplitSlotIsDrawnTwice) {
    const auto model = AddSquare<SkinnedMeshRenderer>(matte);
    const std::vector<uint32_t> square = model->sharedMesh->Data().submeshes[0], half(&square[0], &square[3]);
    model->sharedMesh->Edit().submeshes = {square, {}, half};
    matte->SetMainColor({0.25f, 0, 0});
    model->SetSharedMaterials({matte, Paint(kBlue), matte});
    camera->Node()->AddComponent<MaterialSplitter>()->shaderSets = {
        {matte->GetShader()},
        {matte->GetShader(), FindShader(BuiltinShader::kUnlit), FindShader(BuiltinShader::kAdditive)}};
    Shoot();
    EXPECT_EQ(model->sharedMesh->Data().submeshes, (std::vector{square, {}, half, square, half}));
    // Slots 0 and 2 are drawn unlit and then additively. Where the square lies alone that makes
    // 0.25 + 0.25 = 0.5. On the half, one unlit draw replaces the other and two additive ones
    // follow, making 0.75. Each region is half of 32 * 32, so 512 pixels.
    EXPECT_NEAR(CountPixels({0.5f, 0, 0}), 512, 20);
    EXPECT_NEAR(CountPixels({0.75f, 0, 0}), 512, 20);
}

TEST_F(ModelLights, IceShowsALayerThatTheCameraDoesNot) {
    camera->cullingMask = 1;
    AddSquare(Paint(kRed), {80, 64, 5})->Node()->SetLayer(1);
    const auto surface = AddSquare(Paint(kBlack, "Models/Ice"));
    const auto ice = Attach<InnerIceCamera>(surface, [&](auto& inner) {
        inner.IceTexResolution = 64;
        inner.LayersToRender = 1 << 1;
        inner.iceMaterials = {surface->SharedMaterial()};
    });
    Shoot();
    // The red square spans x from 64 to 96 and the ice from 48 to 80, so red shows at 72, where
    // they overlap. At 56 there is ice alone, and at 88 the camera's mask leaves the red square
    // out.
    EXPECT_THAT(PixelAt(72, 64), IsColor({0.8f, 0, 0}));
    EXPECT_THAT(PixelAt(56, 64), IsColor(kBlack));
    EXPECT_THAT(PixelAt(88, 64), IsColor(kBlack));
    // This destroys the effect, so it has to come last.
    ExpectTidy(ice);
}

}  // namespace
}  // namespace Halmora
