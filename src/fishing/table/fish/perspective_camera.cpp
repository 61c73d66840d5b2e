/*
 * Ties a camera's animator to three table events while the component is enabled; those triggered
 * while it is disabled pass it by. Freezing and unfreezing only set the animator's speed, and the
 * init event queues a delayed start.
 */
#include "fishing/table/fish/perspective_camera.h"

#include "fishing/shell/event_center.h"
#include "fishing/table/actions/action_manager.h"

namespace Fish {

void PerspectiveCamera::OnCreate() { animator = GetComponent<Platform::Animator>(); }

void PerspectiveCamera::OnEnable() {
    EventCenter::Listen(Events::EVT_FREEZE, {this, &PerspectiveCamera::OnFreeze});
    EventCenter::Listen(Events::EVT_UNFREEZE, {this, &PerspectiveCamera::OnUnfreeze});
    EventCenter::Listen(Events::EVT_PERSPECTIVE_CAMERA_INIT, {this, &PerspectiveCamera::OnInit});
}

// Has to mirror `OnEnable` pair by pair, since a listener left out would still be called after
// disabling.
void PerspectiveCamera::OnDisable() {
    EventCenter::Ignore(Events::EVT_FREEZE, {this, &PerspectiveCamera::OnFreeze});
    EventCenter::Ignore(Events::EVT_UNFREEZE, {this, &PerspectiveCamera::OnUnfreeze});
    EventCenter::Ignore(Events::EVT_PERSPECTIVE_CAMERA_INIT, {this, &PerspectiveCamera::OnInit});
}

void PerspectiveCamera::OnFreeze(Args) {
    if (animator) animator->speed = 0;
}

void PerspectiveCamera::OnUnfreeze(Args) {
    if (animator) animator->speed = 1;
}

// The event must carry the delay as its first argument: 2.5 starts the state two and a half
// seconds later.
void PerspectiveCamera::OnInit(Args arguments) {
    SceneObjectExtension::RunAction(Node(),
                                    GAction::Sequence({GAction::DelayTime(arguments[0].As<float>()),
                                                       GAction::CallFunc({this, &PerspectiveCamera::PlayDefault})}));
}

// Leaves the speed alone, so a state started during a freeze stands still until `OnUnfreeze`.
void PerspectiveCamera::PlayDefault() {
    if (animator) animator->Play("default");
}

}  // namespace Fish
