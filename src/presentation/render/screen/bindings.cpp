/*
 * Describes the screen effects, their settings and their shared profile by name: the type, its
 * component base where it has one, and the members that can be reached through a string. Two
 * functions hold the descriptions, one for camera effects and one for post-processing, and the
 * `Bindings` array at the end takes both. Each string stands apart from its member pointer, so
 * renaming a C++ member leaves the described name as it was until the string is changed too.
 */
#include "framework/core/describe_singleton.h"
#include "presentation/render/screen/camera_effects.h"
#include "presentation/render/screen/command_buffer_cap_screen.h"
#include "presentation/render/screen/post_processing.h"
#include "presentation/render/screen/ui_gaussian_blur_layer.h"

using namespace Platform;
using namespace MJRuntime;

namespace Halmora {
namespace {

void DescribeCameraEffects() {
    // Whoever changes these fields by name can also call `Cleanup` by name, which is needed before
    // new values reach a copy that is already attached.
    Describe<CommandBufferCapScreen, Component>("CommandBufferCapScreen")
        .Field("cameraEvent", &CommandBufferCapScreen::cameraEvent)
        .Field("downSample", &CommandBufferCapScreen::downSample)
        .Field("forceIntoRT", &CommandBufferCapScreen::forceIntoRT)
        .Field("PropertyList", &CommandBufferCapScreen::PropertyList)
        .Property("Initialized", &CommandBufferCapScreen::Initialized)
        .Method("OnEnable", &CommandBufferCapScreen::OnEnable)
        .Method("OnDisable", &CommandBufferCapScreen::OnDisable)
        .Method("Cleanup", &CommandBufferCapScreen::Cleanup);
    // `SetRawImage` tests its callback before calling it, so an empty one is fine. Reading
    // `material` is not passive: the getter makes the material on first use.
    Describe<UIGaussianBlurLayer, Component>("UIGaussianBlurLayer")
        .Method("SetRawImage", &UIGaussianBlurLayer::SetRawImage, {Value()})
        .Method("setTexture", &UIGaussianBlurLayer::setTexture)
        .State("rImg", &UIGaussianBlurLayer::rImg)
        .Field("blurType", &UIGaussianBlurLayer::blurType)
        .Field("downSample", &UIGaussianBlurLayer::downSample)
        .Field("blurSpread", &UIGaussianBlurLayer::blurSpread)
        .Field("iterations", &UIGaussianBlurLayer::iterations)
        .Field("m_shr_name", &UIGaussianBlurLayer::m_shr_name)
        .Property("material", &UIGaussianBlurLayer::material);
    // The shader is read only when the component is created, so setting it later has no effect on
    // the material. The other four values are read for every image.
    Describe<RadiaBlur, Component>("RadiaBlur")
        .Field("RadiaBlurShader", &RadiaBlur::RadiaBlurShader)
        .Field("Level", &RadiaBlur::Level)
        .Field("BufferRadius", &RadiaBlur::BufferRadius)
        .Field("CenterX", &RadiaBlur::CenterX)
        .Field("CenterY", &RadiaBlur::CenterY);
    // `Steps` is the trigger: new values in the other fields reach the scene only once `Steps`
    // differs from what it was at the last update.
    Describe<ArtChangeFog, Component>("ArtChangeFog")
        .Field("Steps", &ArtChangeFog::Steps)
        .Field("OpenFog", &ArtChangeFog::OpenFog)
        .Field("FogColor", &ArtChangeFog::FogColor)
        .Field("FogStartDistance", &ArtChangeFog::FogStartDistance)
        .Field("FogEndDistance", &ArtChangeFog::FogEndDistance);
    // The class has no members of its own, so its name and base are all there is to describe.
    Describe<CameraEffect, Component>("CameraEffect");
    Describe<MJUICameraPostEffect, Component>("MJUICameraPostEffect")
        .Field("Downsample", &MJUICameraPostEffect::Downsample)
        .Field("material", &MJUICameraPostEffect::material);
    // Both values are copied to the effect on the main camera at the start; assigning them
    // afterwards doesn't reach an effect that was already added.
    VelKit::DescribeSingleton<MJCameraImageEffectManager>("MJCameraImageEffectManager")
        .Field("downsample", &MJCameraImageEffectManager::downsample)
        .Field("material", &MJCameraImageEffectManager::material);
}

void DescribePostProcessing() {
    // The settings are plain structs that live inside a profile, hence no component base.
    Describe<BloomSettings>("BloomSettings")
        .Field("enabled", &BloomSettings::enabled)
        .Field("intensity", &BloomSettings::intensity)
        .Field("threshold", &BloomSettings::threshold);
    Describe<DepthOfFieldSettings>("DepthOfFieldSettings")
        .Field("enabled", &DepthOfFieldSettings::enabled)
        .Field("focusDistance", &DepthOfFieldSettings::focusDistance)
        .Field("aperture", &DepthOfFieldSettings::aperture)
        .Field("focalLength", &DepthOfFieldSettings::focalLength);
    Describe<RadialBlurSettings>("RadialBlurSettings")
        .Field("enabled", &RadialBlurSettings::enabled)
        .Field("radius", &RadialBlurSettings::radius)
        .Field("center", &RadialBlurSettings::center);
    // The order of these fields doesn't decide the order of the effects, which the layer fixes in
    // its own code.
    Describe<PostProcessProfile>("PostProcessProfile")
        .Field("depthOfField", &PostProcessProfile::depthOfField)
        .Field("bloom", &PostProcessProfile::bloom)
        .Field("radialBlur", &PostProcessProfile::radialBlur);
    Describe<PostProcessLayer, Component>("PostProcessLayer").Field("profile", &PostProcessLayer::profile);
    // The three `m` flags choose which groups of values are written to the profile. They don't
    // switch an effect on: that remains with the `enabled` field in the profile's settings.
    Describe<ArtPostProcessChange, Component>("ArtPostProcessChange")
        .Field("postProcessVolume", &ArtPostProcessChange::postProcessVolume)
        .Field("mBloom", &ArtPostProcessChange::mBloom)
        .Field("BloomIntensity", &ArtPostProcessChange::BloomIntensity)
        .Field("mDepthOfField", &ArtPostProcessChange::mDepthOfField)
        .Field("FocusDistance", &ArtPostProcessChange::FocusDistance)
        .Field("Aperture", &ArtPostProcessChange::Aperture)
        .Field("FocalLength", &ArtPostProcessChange::FocalLength)
        .Field("mRadialBlur", &ArtPostProcessChange::mRadialBlur)
        .Field("BlurRadius", &ArtPostProcessChange::BlurRadius)
        .Field("RadialCenterX", &ArtPostProcessChange::RadialCenterX)
        .Field("RadialCenterY", &ArtPostProcessChange::RadialCenterY);
}

// A new describing function has to be listed here as well, since nothing else in this file refers
// to them.
const Bindings kBindings[] = {Bindings(DescribeCameraEffects), Bindings(DescribePostProcessing)};

}  // namespace
}  // namespace Halmora
