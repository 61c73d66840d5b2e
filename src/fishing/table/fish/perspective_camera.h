#pragma once

#include "fishing/vocabulary.h"
#include "platform/animation/animator.h"

namespace Fish {

/// Holds the perspective camera's animation from "EVT_FREEZE" to "EVT_UNFREEZE", and plays its state "default" once the
/// delay of "EVT_PERSPECTIVE_CAMERA_INIT" [seconds] is over.
class PerspectiveCamera : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Platform::Animator> animator;

private:
    void OnFreeze(Args);
    void OnUnfreeze(Args);
    void OnInit(Args arguments);
    void PlayDefault();
};

}  // namespace Fish
