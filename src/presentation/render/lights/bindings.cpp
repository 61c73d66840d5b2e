/*
 * Pairs the light components, the ice camera, the material splitter and the authoring types with
 * the string names of their members. Each Describe call ties a name to a member pointer, and
 * kBindings holds the two functions that make these calls. The strings are separate text, so
 * renaming a member in C++ leaves the name given here as it was.
 */
#include "platform/core/describe.h"
#include "presentation/render/lights/authoring.h"
#include "presentation/render/lights/inner_ice_camera.h"
#include "presentation/render/lights/material_splitter.h"
#include "presentation/render/lights/model_lights.h"

using namespace Platform;

namespace Halmora {
namespace {

void DescribeLights() {
    using enum SelfLightDirEnum;
    // The order follows the enum's values 0 to 4. SetSelfLight stores seatId - 1, so seat 1 is LB
    // and seat 5 is Boss, and SelectPreset uses the same number as an index into its presets.
    DescribeEnum<SelfLightDirEnum>("SelfLightDirEnum",
                                   {{"LB", LB}, {"RB", RB}, {"RT", RT}, {"LT", LT}, {"Boss", Boss}});
    // SelfLightDir, IBLRotate and MatCapRotate matter beside the five presets: they hold the
    // values in use when SelfLight picks no preset, and OnStart overwrites them otherwise.
    Describe<LightDirectionScript, Component>("LightDirectionScript")
        .Field("SelfLight", &LightDirectionScript::SelfLight)
        .Field("isIBLRotateActive", &LightDirectionScript::isIBLRotateActive)
        .Field("isMatCapRotateActive", &LightDirectionScript::isMatCapRotateActive)
        .Field("SelfLightDirLB", &LightDirectionScript::SelfLightDirLB)
        .Field("IBLRotateLB", &LightDirectionScript::IBLRotateLB)
        .Field("MatCapRotateLB", &LightDirectionScript::MatCapRotateLB)
        .Field("SelfLightDirRB", &LightDirectionScript::SelfLightDirRB)
        .Field("IBLRotateRB", &LightDirectionScript::IBLRotateRB)
        .Field("MatCapRotateRB", &LightDirectionScript::MatCapRotateRB)
        .Field("SelfLightDirRT", &LightDirectionScript::SelfLightDirRT)
        .Field("IBLRotateRT", &LightDirectionScript::IBLRotateRT)
        .Field("MatCapRotateRT", &LightDirectionScript::MatCapRotateRT)
        .Field("SelfLightDirLT", &LightDirectionScript::SelfLightDirLT)
        .Field("IBLRotateLT", &LightDirectionScript::IBLRotateLT)
        .Field("MatCapRotateLT", &LightDirectionScript::MatCapRotateLT)
        .Field("SelfLightDirBoss", &LightDirectionScript::SelfLightDirBoss)
        .Field("IBLRotateBoss", &LightDirectionScript::IBLRotateBoss)
        .Field("MatCapRotateBoss", &LightDirectionScript::MatCapRotateBoss)
        .Field("SelfLightDir", &LightDirectionScript::SelfLightDir)
        .Field("IBLRotate", &LightDirectionScript::IBLRotate)
        .Field("MatCapRotate", &LightDirectionScript::MatCapRotate)
        .Field("gizmoLength", &LightDirectionScript::gizmoLength)
        .Field("lightColor", &LightDirectionScript::lightColor)
        .Method("SetSelfLight", &LightDirectionScript::SetSelfLight);
    Describe<CustomDirectionalLight, Component>("CustomDirectionalLight")
        .Field("lightColor", &CustomDirectionalLight::lightColor)
        .Field("lightIntensity", &CustomDirectionalLight::lightIntensity)
        .Field("affectedObjects", &CustomDirectionalLight::affectedObjects)
        .Field("gizmoLength", &CustomDirectionalLight::gizmoLength);
    // It has no fields to describe: its one member is the material that OnStart finds.
    Describe<Dazazara_LightDir, Component>("Dazazara_LightDir");
    Describe<CharacterRenderManager, ManualUpdateBehaviour>("CharacterRenderManager")
        .Field("rotMatSpeed", &CharacterRenderManager::rotMatSpeed);
    // Bound as a function rather than a stored value, so a read goes through RoughnessLUI, which
    // loads the texture if it is not there yet.
    Describe<SetCameraShaderVariants, Component>("SetCameraShaderVariants")
        .StaticProperty("RoughnessLUI", &SetCameraShaderVariants::RoughnessLUI);
}

void DescribeHelpers() {
    // Described without a base, as a plain value: MaterialSplitter holds these in a vector and
    // skips a set that lacks any of its three shaders.
    Describe<ShaderSet>("ShaderSet")
        .Field("baseShader", &ShaderSet::baseShader)
        .Field("standardShader", &ShaderSet::standardShader)
        .Field("overlayShader", &ShaderSet::overlayShader);
    Describe<MaterialSplitter, Component>("MaterialSplitter").Field("shaderSets", &MaterialSplitter::shaderSets);
    // The private iceCamera and iceRT are left out, since Init makes both at run time.
    Describe<InnerIceCamera, Component>("InnerIceCamera")
        .Field("IceTexResolution", &InnerIceCamera::IceTexResolution)
        .Field("LayersToRender", &InnerIceCamera::LayersToRender)
        .Field("currentCamera", &InnerIceCamera::currentCamera)
        .Field("iceMaterials", &InnerIceCamera::iceMaterials)
        .Field("RenderCamera", &InnerIceCamera::RenderCamera);
    Describe<TextureWhitelistEntry>("TextureWhitelistEntry")
        .Field("path", &TextureWhitelistEntry::path)
        .Field("maxSizePreset", &TextureWhitelistEntry::maxSizePreset)
        .Field("isFolder", &TextureWhitelistEntry::isFolder);
    Describe<TextureWhitelistConfig>("TextureWhitelistConfig")
        .Field("whitelistEntries", &TextureWhitelistConfig::whitelistEntries);
    Describe<UIDebugRaycastOutline, Component>("UIDebugRaycastOutline")
        .Field("ShowColor", &UIDebugRaycastOutline::ShowColor);
}

// Namespace-scope objects, so they are initialised without a call from anywhere in this file. The
// language sets no order between them and such objects in other source files.
const Bindings kBindings[] = {Bindings(DescribeLights), Bindings(DescribeHelpers)};

}  // namespace
}  // namespace Halmora
