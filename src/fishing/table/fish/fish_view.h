#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fishing/table/fish/fish_wave.h"
#include "fishing/vocabulary.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"

namespace Fish {

/// Marks a place on a boss at which the rules set off explosions.
class FishGoldExplodeNode : public Component {
public:
    Vec3 center{0};
    float size = 0;
};

/// The parts of a fish's artwork, gathered for the rules, which animate them.
class FishView : public Component {
public:
    void Init(std::shared_ptr<FishWave> wave, int32_t fishResId, int32_t fishId, double enterTime, double frozenTime,
              int32_t pathId);

    std::shared_ptr<FishWave> wave;
    int32_t fishResId = 0;
    int32_t fishId = 0;
    int32_t pathId = 0;
    double enterTime = 0;
    double frozenTime = 0;

    Ref<Platform::Animator> animatorDie;
    Ref<Platform::Animator> animatorBone;
    Ref<Platform::Animator> animatorShadow;  ///< Its object is the shadow.
    Ref<SceneObject> bone;
    std::vector<Ref<Platform::Renderer>> renderers;
    std::vector<Ref<FishGoldExplodeNode>> nodes;
    float fishSize = 1;
    Ref<SceneObject> lockImage;
    Ref<SceneObject> matchMark;
    float animatorSpeed = 1;
    Ref<SceneObject> cannonEffect;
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
    Ref<SceneObject> model;
    std::vector<FishAction> actions;
};

}  // namespace Fish
