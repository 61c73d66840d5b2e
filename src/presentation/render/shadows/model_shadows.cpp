/*
 * Drives the shadows of 3D models. `PlanarShadow` feeds shader values to materials that it gathers
 * once, and `ShadowPassOnOff` enables or disables their pass when its flag changes.
 * `ProjectorShadow` renders casters into a texture for a projector, either with a replacement
 * shader or through a command buffer that it refills before a render. `ShadowDistanceController`
 * overrides two shared quality settings and puts them back, and `GetWorldSpace` hands a ground's
 * matrices to a material at the start.
 */
#include "presentation/render/shadows/model_shadows.h"

#include "platform/animation/model/skinned_mesh_renderer.h"
#include "platform/core/log.h"
#include "platform/render/projector.h"
#include "presentation/render/effect_tools.h"

using namespace Platform;

namespace Halmora {
namespace {

std::string TextOf(const Mat4& matrix) {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        // The matrix is indexed by column first, so fixing the second index prints one
        // mathematical row per line.
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", matrix[0][row], matrix[1][row], matrix[2][row],
                            matrix[3][row]);
    }
    return text;
}

}  // namespace

// The materials are gathered here once, so a model added below the object later gets no values.
void PlanarShadow::OnStart() {
    for (const auto& renderer : GetComponentsInChildren<SkinnedMeshRenderer>()) {
        mMatList.push_back(renderer->OwnMaterial());
    }
    // This adds to the configured w, so it must run just once and before the first `OnUpdate`. At
    // a local height of 0.5 it adds 0.5 * 8 - 3.64 = 0.36.
    ShadowPlane.w += static_cast<float>(Node()->LocalPosition().y * 8 - 3.64);
    OnUpdate();
}

void PlanarShadow::OnUpdate() {
    static const PropertyId kPosition = "_WorldPos", kDirection = "_ShadowProjDir", kPlane = "_ShadowPlane",
                            kFade = "_ShadowFadeParams", kFalloff = "_ShadowFalloff";
    for (const Ref<Material>& material : mMatList) {
        if (!material) continue;
        material->SetVector(kPosition, {Node()->Position(), 0});
        // Just the xyz of the direction and of the fade reach the shader; the fourth components
        // are fixed here, whatever the fields hold.
        material->SetVector(kDirection, {Vec3(ShadowProjDir), 1});
        material->SetVector(kPlane, ShadowPlane);
        material->SetVector(kFade, {Vec3(ShadowFadeParams), 0});
        material->SetFloat(kFalloff, 1.35f);
    }
}

void ShadowPassOnOff::OnUpdate() {
    // `std::exchange` stores the new flag and returns the old one, so `Apply` runs only in a frame
    // that finds the flag changed.
    if (std::exchange(_lastValue, useShadow) != useShadow) Apply();
}

void ShadowPassOnOff::Apply() {
    const auto renderer = GetComponent<SkinnedMeshRenderer>();
    if (!renderer) return;
    for (const Ref<Material>& material : renderer->OwnMaterials()) {
        if (material) material->SetPassEnabled("Always", useShadow);
    }
}

void ProjectorShadow::OnStart() {
    mShadowRT = Make<RenderTexture>(TargetShape{mRenderTexSize, mRenderTexSize, 0, TargetFormat::R8});
    mShadowRT->name = "ShadowRT";

    const auto projector = GetComponent<Projector>();
    projector->orthographic = true;
    projector->orthographicSize = mProjectorSize;
    projector->ignoredLayers = mLayerIgnoreReceiver;
    projector->material->SetTexture("_ShadowTex", mShadowRT);

    mShadowCam = Node()->GetOrAddComponent<Camera>();
    mShadowCam->clearMode = ClearMode::SolidColor;
    mShadowCam->backgroundColor = Color::Black();
    mShadowCam->orthographic = true;
    // The camera takes the projector's size and clip planes, so that what it draws covers the same
    // volume that the projector throws the texture into.
    mShadowCam->orthographicSize = mProjectorSize;
    mShadowCam->depth = -100;
    mShadowCam->nearClip = projector->nearClip;
    mShadowCam->farClip = projector->farClip;
    mShadowCam->targetTexture = mShadowRT;
    // With the command buffer the mask is empty: the camera itself draws no layer, and the casters
    // come from the buffer alone.
    mShadowCam->cullingMask = mUseCommandBuf ? 0 : mLayerCaster;

    const Ref<Shader> caster = FindShader("ProjectorShadow/ShadowCaster");
    // This way leaves `mCommandBuf` empty, which is how `OnBeforeRender` knows that it has nothing
    // to record.
    if (!mUseCommandBuf) return mShadowCam->SetReplacementShader(caster, "RenderType");
    mReplaceMat = MaterialFrom(caster);
    mCommandBuf = Make<CommandBuffer>();
    // `GetOrAddComponent` may have found an existing camera, whose earlier buffers would otherwise
    // still run.
    mShadowCam->RemoveAllCommandBuffers();
    mShadowCam->AddCommandBuffer(CameraEvent::BeforeOpaqueImageEffects, mCommandBuf);
}

void ProjectorShadow::OnBeforeRender(Camera&) {
    if (!mCommandBuf) return;
    // The buffer keeps its commands between renders, so without this the casters would pile up.
    mCommandBuf->Clear();
    for (Drawable* drawable : Drawable::All()) {
        auto* caster = dynamic_cast<Renderer*>(drawable);
        // The shift binds tighter than the `&`. A mask of 256 holds layer 8 alone: 256 >> 8 & 1 is
        // 1, while 256 >> 3 & 1 is 0.
        if (!caster || !(mLayerCaster >> caster->Node()->Layer() & 1)) continue;
        for (int i = 0; i < caster->SubmeshCount(); ++i) mCommandBuf->DrawRenderer(caster, mReplaceMat, i);
    }
}

// The camera lets go of the texture and the buffer before they are discarded. It stays on the
// object, disabled.
void ProjectorShadow::OnDestroy() {
    if (mShadowCam) {
        mShadowCam->targetTexture = nullptr;
        mShadowCam->SetEnabled(false);  // It would draw on the screen now.
        mShadowCam->RemoveCommandBuffer(CameraEvent::BeforeOpaqueImageEffects, mCommandBuf);
    }
    Discard(mShadowRT, mCommandBuf, mReplaceMat);
}

// This must come before the first `TryApply`, or the targets themselves would be recorded as the
// defaults.
void ShadowDistanceController::OnCreate() {
    _defaultDistance = Quality::Current().shadowDistance;
    _defaultNearOffset = Quality::Current().shadowNearPlaneOffset;
}

void ShadowDistanceController::TryApply() const {
    Quality::Current().shadowDistance = targetShadowDistance;
    Quality::Current().shadowNearPlaneOffset = targetShadowNearPlaneOffset;
}

void ShadowDistanceController::TryRevert() const {
    Quality::Current().shadowDistance = _defaultDistance;
    Quality::Current().shadowNearPlaneOffset = _defaultNearOffset;
}

void GetWorldSpace::OnStart() {
    const Ref<Material> material = MJ->GetComponent<Renderer>()->OwnMaterial();
    material->SetMatrix("_World2Ground", reciever->WorldToLocal());
    material->SetMatrix("_Ground2World", reciever->LocalToWorld());
    Log::Error("矩阵WtoO" + TextOf(reciever->WorldToLocal()));
    Log::Error("矩阵OtoW" + TextOf(reciever->LocalToWorld()));
}

}  // namespace Halmora
