#pragma once

#include <vector>

#include "presentation/render/vocabulary.h"

namespace Halmora {

/// Tells the materials of the skinned models below it where their shadow pass flattens them to.
class PlanarShadow : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Vec4 ShadowProjDir{0.11f, -0.48f, 0.8f, 1};
    Vec4 ShadowPlane{0, 0.86f, 0, 0};  ///< The points whose dot product with xyz is w. The start adds to w by height.
    Vec4 ShadowFadeParams{0, 1.5f, 0.7f, 0};

private:
    std::vector<Ref<Material>> mMatList;
};

/// Switches the shadow pass, "Always", of the skinned model on its object. The fishing rules set `useShadow`.
class ShadowPassOnOff : public Component {
public:
    void OnCreate() override { _lastValue = useShadow; }
    void OnStart() override { Apply(); }
    void OnUpdate() override;

    bool useShadow = false;

private:
    void Apply();

    bool _lastValue = false;
};

/// Beside a projector: a camera on the same object draws the casters into the texture that the projector throws.
class ProjectorShadow : public Component, public Platform::CameraHook {
public:
    void OnStart() override;
    void OnDestroy() override;
    void OnBeforeRender(Camera& camera) override;

    float mProjectorSize = 23;
    int mRenderTexSize = 2048;
    int mLayerCaster = 0;
    int mLayerIgnoreReceiver = 0;
    bool mUseCommandBuf = false;  ///< Draws every renderer of the casters' layers, whatever its material's tag.

private:
    Ref<Camera> mShadowCam;
    Ref<RenderTexture> mShadowRT;
    Ref<CommandBuffer> mCommandBuf;
    Ref<Material> mReplaceMat;
};

/// Holds the quality's shadow settings at its own values while it is enabled.
class ShadowDistanceController : public Component {
public:
    void TryApply() const;
    /// Back to the values that it found when it was created.
    void TryRevert() const;

    void OnCreate() override;
    void OnEnable() override { TryApply(); }
    void OnLateUpdate() override { TryApply(); }
    void OnDisable() override { TryRevert(); }

    float targetShadowDistance = 100;
    float targetShadowNearPlaneOffset = 2;

private:
    float _defaultDistance = 0;
    float _defaultNearOffset = 0;
};

/// Gives the material of `MJ` the matrices of the ground that it casts its shadow on, once.
class GetWorldSpace : public Component {
public:
    void OnStart() override;

    Ref<SceneObject> reciever;  // Templates set it by this spelling.
    Ref<SceneObject> MJ;
};

}  // namespace Halmora
