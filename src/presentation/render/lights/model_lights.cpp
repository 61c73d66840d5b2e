/*
 * Feeds light directions, colours and rotations to shaders by three routes. LightDirectionScript
 * writes once into each renderer's own materials; CustomDirectionalLight and Dazazara_LightDir
 * write into shared materials on every update; CharacterRenderManager and SetCameraShaderVariants
 * set shader globals, on a manual update and before a camera renders. The components do not call
 * one another here and meet only in the materials and globals they write.
 */
#include "presentation/render/lights/model_lights.h"

#include "framework/core/holders.h"
#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/packages/resources.h"

using namespace Platform;

namespace Halmora {
namespace {

// glm's constructor takes columns, so the transpose lets callers write the matrix row by row.
Mat4 FromRows(Vec4 x, Vec4 y, Vec4 z, Vec4 w) { return glm::transpose(Mat4(x, y, z, w)); }

void SetOnShared(const std::vector<Ref<Renderer>>& renderers, PropertyId id, Vec4 value) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (material) material->SetVector(id, value);
        }
    }
}

}  // namespace

void LightDirectionScript::OnStart() {
    // Must precede Apply, which reads the three values chosen here.
    SelectPreset();
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            if (material) Apply(*material);
        }
    }
}

void LightDirectionScript::SelectPreset() {
    const std::tuple<Vec3, Vec3, float> presets[] = {{SelfLightDirLB, IBLRotateLB, MatCapRotateLB},
                                                     {SelfLightDirRB, IBLRotateRB, MatCapRotateRB},
                                                     {SelfLightDirRT, IBLRotateRT, MatCapRotateRT},
                                                     {SelfLightDirLT, IBLRotateLT, MatCapRotateLT},
                                                     {SelfLightDirBoss, IBLRotateBoss, MatCapRotateBoss}};
    const auto chosen = static_cast<size_t>(SelfLight);
    // Seat 0 gives -1, which wraps to a huge size_t, and seat 6 gives 5, the table's size: both
    // fail this test and leave the current values.
    if (chosen < std::size(presets)) std::tie(SelfLightDir, IBLRotate, MatCapRotate) = presets[chosen];
}

void LightDirectionScript::Apply(Material& material) const {
    material.SetInt("_SelfLight", 1);
    material.SetVector("_SelfLightDir", {SelfLightDir, 0});
    material.SetInt("_isIBLRotateActive", isIBLRotateActive);
    if (isIBLRotateActive) material.SetVector("_IBLRotate", {IBLRotate, 0});
    material.SetInt("_isMatCapRotateActive", isMatCapRotateActive);
    if (isMatCapRotateActive) material.SetFloat("_MatCapRotate", MatCapRotate);
}

void CustomDirectionalLight::OnUpdate() {
    static const PropertyId kDirection = "_CustomLightDirection", kColor = "_CustomLightColor",
                            kIntensity = "_CustomLightIntensity";
    // Negated, so the vector points back towards the light; the zero marks a direction, not a
    // point.
    SetOnShared(affectedObjects, kDirection, {-Node()->Forward(), 0});
    SetOnShared(affectedObjects, kColor, lightColor.ToVec4());
    SetOnShared(affectedObjects, kIntensity, {lightIntensity, 0, 0, 0});
}

// Shared materials keep what was last written, so the intensity is zeroed here; direction and
// colour stay.
void CustomDirectionalLight::OnDisable() { SetOnShared(affectedObjects, "_CustomLightIntensity", Vec4(0)); }

void Dazazara_LightDir::OnStart() {
    const auto renderer = GetComponent<Renderer>();
    if (!renderer) {
        return Log::Error("\"{}\" has no renderer: it must carry a mesh renderer or a skinned mesh renderer", Name());
    }
    _sharedMaterial = renderer->SharedMaterial();
    if (!_sharedMaterial) Log::Error("未找到有效材质，请检查物体材质槽位！");
}

void Dazazara_LightDir::OnUpdate() {
    static const PropertyId kFacing = "_CharacterForward", kSide = "_CharacterRight";
    if (!_sharedMaterial) return;
    _sharedMaterial->SetVector(kFacing, {Node()->Forward(), 0});
    _sharedMaterial->SetVector(kSide, {Node()->Right(), 0});
}

void CharacterRenderManager::OnCreate() {
    const auto holder = GetComponent<Serialize::Floats>();
    if (holder && !holder->value.empty()) rotMatSpeed = holder->value.front();
    Destroy(holder);
}

void CharacterRenderManager::ManualUpdate() {
    static const PropertyId kRotation = "_RotateMatrix";
    // Taken from the clock, not added up per frame, so the frame rate does not matter, but
    // changing the speed in mid-run makes the angle jump. At 0.5, a full turn takes about 12.6
    // seconds.
    const float angle = static_cast<float>(Clock::Time()) * rotMatSpeed;
    const float sine = std::sin(angle), cosine = std::cos(angle);
    Shader::Globals().SetMatrix(kRotation,
                                FromRows({cosine, 0, -sine, 0}, {0, 1, 0, 0}, {sine, 0, cosine, 0}, {0, 0, 0, 1}));
}

Ref<Texture> SetCameraShaderVariants::RoughnessLUI() {
    static Lasting<Ref<Texture>> table;
    // A failed load leaves the table empty, so the next call tries again.
    if (!*table) *table = Resources::Load<Texture>("Texture/runghnessLUT");
    return *table;
}

void SetCameraShaderVariants::OnBeforeRender(Camera& camera) {
    // Shaders read the first by this spelling, and only its first two rows.
    static const PropertyId kLevelFrame = "_Wolrd2HV", kRoughness = "_NHxRoughness";
    const Ref<Camera> main = Camera::Main();
    const Vec3 right = (main ? *main : camera).Node()->Right();
    // The first row measures along the camera's right and the second along world up, so camera
    // pitch does not enter. With right at (1, 0, 0), a direction's first two results are its world
    // x and y.
    Shader::Globals().SetMatrix(kLevelFrame, FromRows({right, 0}, {0, 1, 0, 0}, {right.x, 0, -right.x, 0}, Vec4(0)));
    Shader::Globals().SetTexture(kRoughness, RoughnessLUI());
}

}  // namespace Halmora
