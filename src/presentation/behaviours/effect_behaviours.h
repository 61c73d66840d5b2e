#pragma once

#include "platform/animation/curve.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/scene_object.h"

/// What templates put on effects and animated models.
namespace Halmora {

/// Changes the speed of everything that plays on and below its object. Each change multiplies the speeds as they are.
class EffectControl : public Platform::Component {
public:
    float mSpeed = 1;

    float Speed() const { return mSpeed; }
    void SetSpeed(float value);

    void OnStart() override { SetSpeed(mSpeed); }
};

/// Keyframe handlers that show and hide whatever hangs from bones. The text is paths joined by "&".
class BoneAniControl : public Platform::Component {
public:
    void Active(std::string_view node) { SetChildrenActive(node, true); }
    void Hide(std::string_view node) { SetChildrenActive(node, false); }

    void OnDestroy() override { nodes.clear(); }

private:
    void SetChildrenActive(std::string_view paths, bool active);

    Platform::OrderedMap<std::string, Platform::Ref<Platform::SceneObject>> nodes;
};

/// Starts the skeletal animations on and below its object afresh, each time it is enabled.
class SkeletonPlayOnEnable : public Platform::Component {
public:
    void OnEnable() override;
};

/// Drives the whole game's time scale by a curve, while it is enabled.
class ShowSpeedControl : public Platform::Component {
public:
    Platform::AnimationCurve scaleCurve;

    /// Templates name it; it has nothing to do.
    void RotateActive() {}

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    double time = 0;
};

struct AutoDestroy : Platform::Component {
    float delay = 0;

    void OnStart() override { Platform::Destroy(Node(), delay); }
};

struct MGEffectController : Platform::Component {
    void DisableEffects() { Node()->SetActive(false); }
};

}  // namespace Halmora
