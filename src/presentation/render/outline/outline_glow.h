#pragma once

#include "presentation/render/vocabulary.h"

/// A glow around the renderers that carry an `OutlineBreath`. Recording a renderer uses its marker up.
namespace Halmora {

/// A full-screen effect with a material of its own.
class PostEffectBase : public Component {
public:
    /// Made on first use. Empty without a shader that the device can run.
    Ref<Material> _Material();

    Ref<Shader> shader;

private:
    Ref<Material> _material;
};

/// On a camera: draws the marked renderers into a mask, blurs that, and adds what spills over onto the picture.
class OutlinePostEffectCmdBuffer : public PostEffectBase, public Platform::ImageEffect {
public:
    /// The one that was enabled last.
    static Ref<OutlinePostEffectCmdBuffer>& _inst();

    /// Records the mask anew, from the renderers that are marked now: those of earlier recordings stop glowing.
    void addOutLightFish();

    void OnEnable() override;
    void OnDisable() override;
    void ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    Ref<Camera> Orthographic_Camera;
    Ref<Shader> outlineShader;
    float samplerScale = 1;
    int downSample = 4;
    int iteration = 1;               ///< Blurs beyond the first.
    Color outLineColor{0, 1, 0, 1};  ///< Templates set it; each renderer's material gives the colour.
    float outLineStrength = 3;
    Ref<SceneObject> targetObject_Orthographic;

private:
    void RecordMask();

    Ref<RenderTexture> renderTexture;
    Ref<RenderTexture> renderTexture_Tem;
    Ref<CommandBuffer> commandBuffer_Orthographic;
    Ref<Material> outlineMaterial;
};

/// Records such a mask, of every sub-mesh, for another effect: whoever wants it in `renderTexture` runs the buffer.
class OutLightRTController : public PostEffectBase {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RenderTexture> renderTexture;
    Ref<CommandBuffer> commandBuffer;
    Ref<Material> outlineMaterial;
    Ref<Shader> outlineShader;
    Ref<SceneObject> targetObject;
};

}  // namespace Halmora
