#pragma once

#include "presentation/render/vocabulary.h"

namespace Halmora {

/// Light that bleeds out of what is bright.
struct BloomSettings {
    bool enabled = false;
    float intensity = 1;
    float threshold = 0.8f;
};

/// The blur of a real lens, of what is nearer or farther than its focus.
struct DepthOfFieldSettings {
    bool enabled = false;
    float focusDistance = 10;  ///< In world units, which are metres to the lens.
    float aperture = 5.6f;     ///< The f-number: the smaller, the more blur.
    float focalLength = 50;    ///< In millimetres.
};

struct RadialBlurSettings {
    bool enabled = false;
    float radius = 0.1f;  ///< The length of the smear, as a fraction of the way to the centre.
    Vec2 center{0.5f};
};

/// An asset, read from a ".profile" file, that any number of cameras share.
class PostProcessProfile : public Platform::Object {
public:
    DepthOfFieldSettings depthOfField;
    BloomSettings bloom;
    RadialBlurSettings radialBlur;
};

/// On a camera: applies a profile's effects, in the order of its members. With none enabled it costs nothing.
class PostProcessLayer : public Component, public Platform::CameraHook, public Platform::ImageEffect {
public:
    /// Drops the materials that all layers share, so that the next frame finds the shaders anew.
    static void ResetStack();

    void OnBeforeRender(Camera& camera) override;
    void ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
    bool IsIdle() const override;

    Ref<PostProcessProfile> profile;
};

/// Writes the chosen values into a profile every frame, so that an animation of its fields drives the effects.
class ArtPostProcessChange : public Component {
public:
    void OnUpdate() override;

    Ref<PostProcessProfile> postProcessVolume;
    bool mBloom = false;
    float BloomIntensity = 0;
    bool mDepthOfField = false;
    float FocusDistance = 0, Aperture = 0, FocalLength = 0;
    bool mRadialBlur = false;
    float BlurRadius = 0, RadialCenterX = 0, RadialCenterY = 0;
};

}  // namespace Halmora
