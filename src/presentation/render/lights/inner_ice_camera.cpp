/*
 * Draws chosen layers from the viewer's position into a square texture with a helper camera, then
 * hands that texture to the ice materials, each time the renderer beside it is about to be drawn.
 * Init makes the helper and the texture, and OnDestroy releases them.
 */
#include "presentation/render/lights/inner_ice_camera.h"

#include "presentation/render/effect_tools.h"

using namespace Platform;

namespace Halmora {
namespace {

/// Shared by all surfaces, so that none renders from within another's picture.
bool isRendering = false;

}  // namespace

void InnerIceCamera::Init() {
    iceCamera = MakeHelperCamera(*this);
    if (!currentCamera) currentCamera = GetComponentInParent<Camera>();
    // Init can run again from OnWillRender, so an earlier texture is released first.
    Discard(iceRT);
    iceRT = Make<RenderTexture>(TargetShape{IceTexResolution, IceTexResolution, 0, TargetFormat::Rgb565});
}

void InnerIceCamera::OnDestroy() {
    Discard(iceRT);
    DestroyHelperCamera(iceCamera);
}

void InnerIceCamera::OnWillRender(Camera& viewer) {
    static const PropertyId kPicture = "_iceRenderTex";
    if (isRendering) return;
    const RaisedFlag rendering(isRendering);
    if (!iceCamera) Init();

    const Camera& eye = currentCamera ? *currentCamera : viewer;
    // The copy comes first because it would overwrite the settings below.
    iceCamera->CopyFrom(eye);
    // The target is square, so the eye's own proportions are set explicitly.
    iceCamera->SetAspect(eye.Aspect());
    iceCamera->viewport = {0, 0, 1, 1};
    iceCamera->rendersDepthTexture = false;
    iceCamera->cullingMask = LayersToRender;
    iceCamera->clearMode = ClearMode::SolidColor;
    iceCamera->backgroundColor = Color::Black();
    iceCamera->targetTexture = iceRT;
    iceCamera->Render();
    for (const Ref<Material>& material : iceMaterials) {
        if (material) material->SetTexture(kPicture, iceRT);
    }
}

}  // namespace Halmora
