/*
 * Holds the simpler camera effects: a radial blur, fog driven by an animation, and a pass through
 * a given material together with the manager that puts it on the main camera. The image effects
 * end in one blit, which gets no material when theirs is missing or unusable, so the picture still
 * arrives. The radial blur's drawing is a free function, so that other effects can use it with a
 * material of their own.
 */
#include "presentation/render/screen/camera_effects.h"

#include "framework/core/util.h"
#include "platform/core/log.h"
#include "presentation/render/effect_tools.h"

using namespace Platform;

namespace Halmora {

void RadiaBlur::OnCreate() { RadiaBlurMaterial = MaterialFrom(RadiaBlurShader); }
// The material was made for this component in `OnCreate`, so it is discarded with it.
void RadiaBlur::OnDestroy() { Discard(RadiaBlurMaterial); }

void RadiaBlur::ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    BlurRadially(source, destination, RadiaBlurMaterial, Level, {CenterX, CenterY}, BufferRadius);
}

void BlurRadially(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination,
                  const Ref<Material>& material, float level, Vec2 center, float bufferRadius) {
    static const PropertyId kLevel = "_Level", kX = "_CenterX", kY = "_CenterY", kBufferRadius = "_BufferRadius";
    if (material) {
        material->SetFloat(kLevel, level);
        material->SetFloat(kX, center.x);
        material->SetFloat(kY, center.y);
        material->SetFloat(kBufferRadius, bufferRadius);
    }
    Gpu::Blit(source, destination, material);
}

void ArtChangeFog::OnUpdate() {
    // The exchange stores the new step and yields the old one. When `Steps` goes from 0 to 1, 0
    // differs from 1 and the fog is applied; the next update compares 1 with 1 and does nothing.
    if (std::exchange(_lastStep, Steps) != Steps) Apply();
}

void ArtChangeFog::OnDestroy() { Atmosphere::Current().fog = false; }

void ArtChangeFog::Apply() const {
    Atmosphere& air = Atmosphere::Current();
    air.fog = OpenFog;
    air.fogMode = FogMode::Linear;
    air.fogColor = FogColor;
    air.fogStartDistance = FogStartDistance;
    air.fogEndDistance = FogEndDistance;
    air.fogDensity = 0.04f;
}

}  // namespace Halmora

namespace MJRuntime {

void MJUICameraPostEffect::ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Gpu::Blit(source, destination, CheckResources() ? material : nullptr);
}

bool MJUICameraPostEffect::CheckResources() {
    const bool hasEffects = VelKit::Util::IsSupportScreenEff();
    // A missing material passes the check and leads to a plain copy; one that is present needs a
    // supported shader.
    if (hasEffects && (!material || (material->GetShader() && material->GetShader()->IsSupported()))) return true;
    if (!hasEffects) SetEnabled(false);
    Log::Warning("The image effect {} ({}) has been disabled as it's not supported on the current platform.", Name(),
                 VelKit::FullNameOf(typeid(*this)));
    return false;
}

void MJCameraImageEffectManager::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const auto effect = camera->Node()->AddComponent<MJUICameraPostEffect>();
    effect->Downsample = downsample;
    // The material is shared with the effect, not duplicated, so changes to its properties show
    // there.
    effect->material = material;
}

void MJCameraImageEffectManager::OnDisable() {
    if (const Ref<Camera> camera = Camera::Main()) Destroy(camera->GetComponent<MJUICameraPostEffect>());
}

}  // namespace MJRuntime
