#pragma once

#include "platform/animation/animator.h"
#include "platform/core/value.h"

namespace Fish {

/// Holds the perspective camera's animation from "EVT_FREEZE" to "EVT_UNFREEZE", and plays its state "default" once the
/// delay of "EVT_PERSPECTIVE_CAMERA_INIT" [seconds] is over.
class PerspectiveCamera : public Platform::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Platform::Ref<Platform::Animator> animator;

private:
    void OnFreeze(Platform::Args);
    void OnUnfreeze(Platform::Args);
    void OnInit(Platform::Args arguments);
    void PlayDefault();
};

}  // namespace Fish
