/*
 * Registers the shadow components of this directory with the platform's descriptions: each gets a
 * name, its base and the members that can be reached by name. A constant at the end hands the
 * describing function to the platform while the program's statics are initialised, so no other
 * code here has to call it. The names are plain strings, separate from the C++ identifiers, so
 * renaming a member leaves its described name as it was.
 */
#include "platform/core/describe.h"
#include "presentation/render/shadows/drop_shadows.h"
#include "presentation/render/shadows/model_shadows.h"
#include "presentation/render/shadows/planar_reflection_ex.h"

using namespace Platform;

namespace Halmora {
namespace {

void DescribeShadows() {
    // The textures, the mirror camera and the material are left out, since `Init` makes or finds
    // them.
    Describe<PlanarReflectionEx, Component>("PlanarReflectionEx")
        .Field("ReflectionTexResolution", &PlanarReflectionEx::ReflectionTexResolution)
        .Field("Offset", &PlanarReflectionEx::Offset)
        .Field("LayersToReflect", &PlanarReflectionEx::LayersToReflect)
        .Field("m_matCopyDepth", &PlanarReflectionEx::m_matCopyDepth)
        .Field("cam", &PlanarReflectionEx::cam);
    // The list of materials is not described, as `OnStart` fills it from the children.
    Describe<PlanarShadow, Component>("PlanarShadow")
        .Field("ShadowProjDir", &PlanarShadow::ShadowProjDir)
        .Field("ShadowPlane", &PlanarShadow::ShadowPlane)
        .Field("ShadowFadeParams", &PlanarShadow::ShadowFadeParams);
    // `_lastValue` needs no entry, because `OnCreate` copies it from `useShadow`.
    Describe<ShadowPassOnOff, Component>("ShadowPassOnOff").Field("useShadow", &ShadowPassOnOff::useShadow);
    Describe<ProjectorShadow, Component>("ProjectorShadow")
        .Field("mProjectorSize", &ProjectorShadow::mProjectorSize)
        .Field("mRenderTexSize", &ProjectorShadow::mRenderTexSize)
        .Field("mLayerCaster", &ProjectorShadow::mLayerCaster)
        .Field("mLayerIgnoreReceiver", &ProjectorShadow::mLayerIgnoreReceiver)
        .Field("mUseCommandBuf", &ProjectorShadow::mUseCommandBuf);
    Describe<ShadowDistanceController, Component>("ShadowDistanceController")
        .Field("targetShadowDistance", &ShadowDistanceController::targetShadowDistance)
        .Field("targetShadowNearPlaneOffset", &ShadowDistanceController::targetShadowNearPlaneOffset)
        .Method("TryApply", &ShadowDistanceController::TryApply)
        .Method("TryRevert", &ShadowDistanceController::TryRevert);
    // The spelling of "reciever" has to stay, because templates use it as the key.
    Describe<GetWorldSpace, Component>("GetWorldSpace")
        .Field("reciever", &GetWorldSpace::reciever)
        .Field("MJ", &GetWorldSpace::MJ);
    // The sign is a static member shared by all instances, hence `StaticField`; the other two
    // belong to each object.
    Describe<ShadowAdapt, Component>("ShadowAdapt")
        .StaticField("shadowOffsetSign", &ShadowAdapt::shadowOffsetSign)
        .Field("shadowOffset", &ShadowAdapt::shadowOffset)
        .Field("transCaster", &ShadowAdapt::transCaster);
    Describe<SetGlobalShadowOffset, Component>("SetGlobalShadowOffset")
        .Field("SceneShadowOffset", &SetGlobalShadowOffset::SceneShadowOffset);
    Describe<SpriteShadow, Component>("SpriteShadow")
        .Field("shadowMaterial", &SpriteShadow::shadowMaterial)
        .Field("shadowColor", &SpriteShadow::shadowColor)
        .Field("shadowOffset", &SpriteShadow::shadowOffset);
}

const Bindings kBindings(DescribeShadows);

}  // namespace
}  // namespace Halmora
