#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fishing/table/fish/fish_wave.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"

namespace Fish {

/// Marks a place on a boss at which the rules set off explosions.
class FishGoldExplodeNode : public Platform::Component {
public:
    Platform::Vec3 center{0};
    float size = 0;
};

/// The parts of a fish's artwork, gathered for the rules, which animate them.
class FishView : public Platform::Component {
public:
    void Init(std::shared_ptr<FishWave> wave, int32_t fishResId, int32_t fishId, double enterTime, double frozenTime,
              int32_t pathId);

    std::shared_ptr<FishWave> wave;
    int32_t fishResId = 0;
    int32_t fishId = 0;
    int32_t pathId = 0;
    double enterTime = 0;
    double frozenTime = 0;

    Platform::Ref<Platform::Animator> animatorDie;
    Platform::Ref<Platform::Animator> animatorBone;
    Platform::Ref<Platform::Animator> animatorShadow;  ///< Its object is the shadow.
    Platform::Ref<Platform::SceneObject> bone;
    std::vector<Platform::Ref<Platform::Renderer>> renderers;
    std::vector<Platform::Ref<FishGoldExplodeNode>> nodes;
    float fishSize = 1;
    Platform::Ref<Platform::SceneObject> lockImage;
    Platform::Ref<Platform::SceneObject> matchMark;
    float animatorSpeed = 1;
    Platform::Ref<Platform::SceneObject> cannonEffect;
};

class FishViewNormal : public FishView {
public:
    struct FishAction {
        float time = 0;
        std::string action;
    };

    int32_t animIndex = 0;
    float serverTimeElapse = 0;
    float fishEnterTime = 0;
    Platform::Ref<Platform::SceneObject> model;
    std::vector<FishAction> actions;
};

}  // namespace Fish
