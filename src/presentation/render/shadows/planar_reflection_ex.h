#pragma once

#include "presentation/render/vocabulary.h"

namespace Halmora {

/// Beside a renderer: a mirror through the object's origin that faces along its up axis. It renders the mirrored scene,
/// and gives that to the renderer's shared material as "_ReflectionTex" and "_ReflectionDepthTex".
class PlanarReflectionEx : public Component, public Platform::RendererHook {
public:
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    void OnWillRender(Camera& viewer) override;

    int ReflectionTexResolution = 512;
    float Offset = 0;                  ///< Moves the mirror's plane along its normal.
    int LayersToReflect = kAllLayers;  ///< Never layer 4, where mirrors lie.
    Ref<Material> m_matCopyDepth;
    Ref<Camera> cam;  ///< Whose view is mirrored: by default the hall's 3D camera, or else whichever camera is drawing.

private:
    void Init();
    void MirrorCamera(const Camera& eye);

    Ref<RenderTexture> m_ReflectionDepthTexture;
    Ref<Camera> reflectionCamera;
    Ref<RenderTexture> reflectionTexture;
    Ref<Material> material;
};

}  // namespace Halmora
