/*
 * Ties string names to the members of the outline components and post effects, and to the values
 * of two enums. DescribeOutline covers CameraOutline; DescribeGlow covers PostEffectBase and the
 * two effects that name it as their base. kBindings holds both functions. The strings are separate
 * text, so renaming a member in C++ leaves its name here as it was.
 */
#include "platform/core/describe.h"
#include "presentation/render/outline/camera_outline.h"
#include "presentation/render/outline/outline_glow.h"

using namespace Platform;

namespace Halmora {
namespace {

void DescribeOutline() {
    using enum BlurType;
    // The values 0, 1 and 2 also index the kernel table in CameraOutline's source, so the enum and
    // that table must keep the same order.
    DescribeEnum<BlurType>("BlurType", {{"Box", Box}, {"Gaussian5x5", Gaussian5x5}, {"Gaussian9x9", Gaussian9x9}});
    DescribeEnum<BlendType>("BlendType", {{"Translucent", BlendType::Translucent}, {"Additive", BlendType::Additive}});
    // The six shaders come first; OnEnable makes a material from each. The list then gives the
    // main outline's settings and repeats them with the prefix "second". The target size, the box
    // scale and the blend type have no such twin, as both outlines share them. The command buffer,
    // materials and box mesh are left out, being made in OnEnable.
    Describe<CameraOutline, Component>("CameraOutline")
        .Field("ObjectInfo", &CameraOutline::ObjectInfo)
        .Field("ClearStencil", &CameraOutline::ClearStencil)
        .Field("Copy", &CameraOutline::Copy)
        .Field("Expand", &CameraOutline::Expand)
        .Field("Final", &CameraOutline::Final)
        .Field("Blur", &CameraOutline::Blur)
        .Field("outlinables", &CameraOutline::outlinables)
        .Field("mainRTSize", &CameraOutline::mainRTSize)
        .Field("boundingBoxScale", &CameraOutline::boundingBoxScale)
        .Field("blendType", &CameraOutline::blendType)
        .Field("expandIteration", &CameraOutline::expandIteration)
        .Field("blurIteration", &CameraOutline::blurIteration)
        .Field("expandShift", &CameraOutline::expandShift)
        .Field("blurShift", &CameraOutline::blurShift)
        .Field("blurType", &CameraOutline::blurType)
        .Field("outlineColor", &CameraOutline::outlineColor)
        .Field("outlineColorIntensity", &CameraOutline::outlineColorIntensity)
        .Field("overlayTexture", &CameraOutline::overlayTexture)
        .Field("overlaySpeedX", &CameraOutline::overlaySpeedX)
        .Field("overlaySpeedY", &CameraOutline::overlaySpeedY)
        .Field("overlayTilingX", &CameraOutline::overlayTilingX)
        .Field("overlayTilingY", &CameraOutline::overlayTilingY)
        .Field("useSecondOutline", &CameraOutline::useSecondOutline)
        .Field("secondExpandIteration", &CameraOutline::secondExpandIteration)
        .Field("secondBlurIteration", &CameraOutline::secondBlurIteration)
        .Field("secondExpandShift", &CameraOutline::secondExpandShift)
        .Field("secondBlurShift", &CameraOutline::secondBlurShift)
        .Field("secondBlurType", &CameraOutline::secondBlurType)
        .Field("secondOutlineColor", &CameraOutline::secondOutlineColor)
        .Field("secondOutlineColorIntensity", &CameraOutline::secondOutlineColorIntensity)
        .Field("secondOverlayTexture", &CameraOutline::secondOverlayTexture)
        .Field("secondOverlaySpeedX", &CameraOutline::secondOverlaySpeedX)
        .Field("secondOverlaySpeedY", &CameraOutline::secondOverlaySpeedY)
        .Field("secondOverlayTilingX", &CameraOutline::secondOverlayTilingX)
        .Field("secondOverlayTilingY", &CameraOutline::secondOverlayTilingY);
}

void DescribeGlow() {
    // The members shader and _Material are described once here; the two effects below name this
    // class as their base and list only their own members.
    Describe<PostEffectBase, Component>("PostEffectBase")
        .Field("shader", &PostEffectBase::shader)
        .Property("_Material", &PostEffectBase::_Material);
    using Glow = OutlinePostEffectCmdBuffer;
    // The address is that of the object _inst() refers to, so _inst() runs as this description is
    // made, not at each later read.
    Describe<Glow, PostEffectBase>("OutlinePostEffectCmdBuffer")
        .StaticField("_inst", &Glow::_inst())
        .Field("Orthographic_Camera", &Glow::Orthographic_Camera)
        .Field("outlineShader", &Glow::outlineShader)
        .Field("samplerScale", &Glow::samplerScale)
        .Field("downSample", &Glow::downSample)
        .Field("iteration", &Glow::iteration)
        .Field("outLineColor", &Glow::outLineColor)
        .Field("outLineStrength", &Glow::outLineStrength)
        .Field("targetObject_Orthographic", &Glow::targetObject_Orthographic)
        .Method("addOutLightFish", &Glow::addOutLightFish);
    Describe<OutLightRTController, PostEffectBase>("OutLightRTController")
        .State("renderTexture", &OutLightRTController::renderTexture)
        .Field("outlineMaterial", &OutLightRTController::outlineMaterial)
        .Field("outlineShader", &OutLightRTController::outlineShader)
        .Field("targetObject", &OutLightRTController::targetObject);
}

// Initialised with the other namespace-scope objects, with no order fixed against those of other
// source files.
const Bindings kBindings[] = {Bindings(DescribeOutline), Bindings(DescribeGlow)};

}  // namespace
}  // namespace Halmora
