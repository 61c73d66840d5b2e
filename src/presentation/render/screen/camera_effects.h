#pragma once

#include "framework/core/component_singleton.h"
#include "presentation/render/vocabulary.h"

namespace Halmora {

/// On a camera: smears the picture towards a centre. Templates name it by this spelling.
class RadiaBlur : public Component, public Platform::ImageEffect {
public:
    void OnCreate() override;
    void OnDestroy() override;
    void ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    Ref<Shader> RadiaBlurShader;
    float Level = 10;           ///< The length of the smear, in hundredths of the way to the centre.
    float BufferRadius = 0.5f;  ///< The distance from the centre at which it has that length.
    float CenterX = 0.5f;
    float CenterY = 0.5f;

private:
    Ref<Material> RadiaBlurMaterial;
};

/// Draws the source into the destination with the radial-blur shader's material; without one it is a plain copy.
void BlurRadially(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination,
                  const Ref<Material>& material, float level, Vec2 center, float bufferRadius);

/// Sets the scene's fog when it starts and whenever `Steps` changes, which is how an animation applies its values.
class ArtChangeFog : public Component {
public:
    void OnStart() override { Apply(); }
    void OnUpdate() override;
    void OnDestroy() override;

    int Steps = 0;
    bool OpenFog = false;
    Color FogColor;
    float FogStartDistance = 0;
    float FogEndDistance = 0;

private:
    void Apply() const;

    int _lastStep = 0;
};

/// Marks a camera.
class CameraEffect : public Component {};

}  // namespace Halmora

namespace MJRuntime {

using Platform::Ref;

/// On a camera: passes the picture through a material, which stays its giver's.
class MJUICameraPostEffect : public Platform::Component, public Platform::ImageEffect {
public:
    void ProcessImage(const Ref<Platform::RenderTexture>& source,
                      const Ref<Platform::RenderTexture>& destination) override;

    int Downsample = 0;
    Ref<Platform::Material> material;

private:
    bool CheckResources();
};

/// Keeps such an effect on the main camera, from its start until it is disabled.
class MJCameraImageEffectManager : public VelKit::ComponentSingleton<MJCameraImageEffectManager> {
public:
    void OnStart() override;
    void OnDisable() override;

    int downsample = 2;
    Ref<Platform::Material> material;
};

}  // namespace MJRuntime
