#pragma once

#include <vector>

#include "presentation/frame/manual_update.h"
#include "presentation/render/vocabulary.h"

/// Components that give model shaders their light.
namespace Halmora {

/// The four seats of the fishing table, and the boss.
enum class SelfLightDirEnum { LB, RB, RT, LT, Boss };

/// Lights the model below it by the preset of its seat, in copies of its materials, once, when it starts.
class LightDirectionScript : public Component {
public:
    /// Seats count from 1. With any other, the values stay as the template has them.
    void SetSelfLight(int seatId) { SelfLight = static_cast<SelfLightDirEnum>(seatId - 1); }

    void OnStart() override;

    SelfLightDirEnum SelfLight = SelfLightDirEnum::LB;
    bool isIBLRotateActive = false;
    bool isMatCapRotateActive = false;
    Vec3 SelfLightDirLB{0}, SelfLightDirRB{0}, SelfLightDirRT{0}, SelfLightDirLT{0}, SelfLightDirBoss{0};
    Vec3 IBLRotateLB{0}, IBLRotateRB{0}, IBLRotateRT{0}, IBLRotateLT{0}, IBLRotateBoss{0};
    float MatCapRotateLB = 0, MatCapRotateRB = 0, MatCapRotateRT = 0, MatCapRotateLT = 0, MatCapRotateBoss = 0;

    /// What is applied.
    Vec3 SelfLightDir{0};
    Vec3 IBLRotate{0};
    float MatCapRotate = 0;

    /// For authoring tools.
    float gizmoLength = 10;
    Color lightColor = Color::White();

private:
    void SelectPreset();
    void Apply(Material& material) const;
};

/// A light along its object's forward axis, written into the shared materials of some renderers: it reaches whatever
/// else uses those.
class CustomDirectionalLight : public Component {
public:
    void OnUpdate() override;
    void OnDisable() override;

    Color lightColor = Color::White();
    float lightIntensity = 1;
    std::vector<Ref<Renderer>> affectedObjects;
    float gizmoLength = 5;  ///< For authoring tools.
};

/// Tells the shared material of the renderer beside it which way the character faces.
class Dazazara_LightDir : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Material> _sharedMaterial;
};

/// Turns the surroundings that all models reflect about the vertical axis.
class CharacterRenderManager : public ManualUpdateBehaviour {
public:
    void OnCreate() override;
    void ManualUpdate() override;

    float rotMatSpeed = 0.5f;  ///< Radians a second. A `Floats` beside it overrides this.
};

/// On a camera: gives all shaders the main camera's level frame, and the table of highlights by roughness.
class SetCameraShaderVariants : public Component, public Platform::CameraHook {
public:
    /// Scripts read it by this spelling.
    static Ref<Texture> RoughnessLUI();

    void OnBeforeRender(Camera& camera) override;
};

}  // namespace Halmora
