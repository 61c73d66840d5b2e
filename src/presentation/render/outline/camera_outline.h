#pragma once

#include <vector>

#include "presentation/render/vocabulary.h"

namespace Halmora {

enum class BlurType { Box, Gaussian5x5, Gaussian9x9 };
enum class BlendType { Translucent, Additive };

/// On a camera: draws a soft outline around every renderer under the chosen objects, and optionally a second one.
///
/// The silhouettes are grown and blurred in small targets. No pass covers the screen: each draws one box around every
/// outlined sub-mesh, and a stencil reference of its own lets it shade a pixel once where boxes overlap.
class CameraOutline : public Component, public Platform::CameraHook {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeRender(Camera& camera) override;

    Ref<Shader> ObjectInfo, ClearStencil, Copy, Expand, Final, Blur;
    std::vector<Ref<SceneObject>> outlinables;
    int mainRTSize = 800;        ///< The width of the outline targets, whose pixels the shifts count.
    float boundingBoxScale = 1;  ///< Scales, about their centres, the boxes of all but mesh renderers.
    BlendType blendType = BlendType::Additive;

    int expandIteration = 1;
    int blurIteration = 2;
    float expandShift = 1;
    float blurShift = 1;
    BlurType blurType = BlurType::Box;
    Color outlineColor = Color::White();
    float outlineColorIntensity = 2;
    Ref<Texture> overlayTexture;
    float overlaySpeedX = 0.1f, overlaySpeedY = 0.2f;
    float overlayTilingX = 4, overlayTilingY = 4;

    bool useSecondOutline = false;  ///< Unlike the main outline, it goes only around what is not hidden.
    int secondExpandIteration = 1;
    int secondBlurIteration = 2;
    float secondExpandShift = 1;
    float secondBlurShift = 1;
    BlurType secondBlurType = BlurType::Gaussian9x9;
    Color secondOutlineColor = Color::White();
    float secondOutlineColorIntensity = 2;
    Ref<Texture> secondOverlayTexture;
    float secondOverlaySpeedX = 0.1f, secondOverlaySpeedY = 0.2f;
    float secondOverlayTilingX = 4, secondOverlayTilingY = 4;

private:
    struct RenderObject {
        Ref<Renderer> renderer;
        int submeshIndex;
    };
    struct Style;

    void CollectRenderObjects();
    void BuildBoxMesh();

    /// Returns the height of the outline targets.
    int RecordTargets();
    void RecordOutline(const Style& style);
    void Postprocess(int& stencil, const Ref<Material>& material, float shift, Platform::PropertyId first);
    void RecordComposite();
    void RecordBoxPass(Platform::PropertyId source, const Platform::TargetName& color,
                       const Platform::TargetName& depth, const Ref<Material>& material);

    std::vector<RenderObject> renderObjectList;
    Ref<Camera> targetCamera;
    Ref<CommandBuffer> cmd;
    Ref<Material> objectInfoMaterial, copyMaterial, expandMaterial, blurMaterial, finalMaterial, clearStencilMaterial;
    Ref<Platform::Mesh> blitMesh;
};

}  // namespace Halmora
