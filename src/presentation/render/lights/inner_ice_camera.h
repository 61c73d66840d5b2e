#pragma once

#include <vector>

#include "presentation/render/vocabulary.h"

namespace Halmora {

/// Beside a renderer: renders some layers as a camera sees them, for ice materials to show as "_iceRenderTex".
class InnerIceCamera : public Component, public Platform::RendererHook {
public:
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    void OnWillRender(Camera& viewer) override;

    int IceTexResolution = 1024;
    int LayersToRender = kAllLayers;
    Ref<Camera> currentCamera;  ///< By default the camera above it, or else whichever camera is drawing.
    std::vector<Ref<Material>> iceMaterials;
    Ref<Camera> RenderCamera;  ///< Templates set it; nothing reads it.

private:
    void Init();

    Ref<Camera> iceCamera;
    Ref<RenderTexture> iceRT;
};

}  // namespace Halmora
