/*
 * Starts animator states on request, watches each frame for the exit state and then runs the
 * stored action once. Play stores the name and action and turns the watch on; the late update
 * refreshes the state snapshot and hands over to Finish when the exit state is nearly through. The
 * keyframe handlers stand apart from that watch: they run the same action or send an event to the
 * scripts.
 */
#include "presentation/forwarding/animator_extensions.h"

#include "boot/script/game_interface.h"
#include "framework/core/logging.h"
#include "platform/core/clock.h"

namespace Halmora {

using namespace Platform;
using VelKit::VAZizev;

namespace {

constexpr std::string_view kExitState = "ExitState";
constexpr float kEndedAt = 0.99f;
constexpr char kEndEvent[] = "onAniEndAnimation";

void TellScripts(const std::string& eventType, const std::string& objectName, const std::string& eventName) {
    GameInterface::Instance()->DispatchEvent(eventType, {objectName, eventName});
}

}  // namespace

void AnimatorExtensions::OnCreate() {
    animator = GetComponent<Animator>();
    if (!HasController()) {
        // Without a controller the model effect is not looked up either, and the watch is off
        // until Play or OnDisable turns it on.
        ischeck = false;
        return;
    }
    ReadState();
    effect = GetComponent<ModelEffect>();
}

void AnimatorExtensions::ReadState() {
    curStateInfo = animator->CurrentState();
    // The snapshot is taken before the advance, so an end that the advance brings about is seen at
    // the next read at the earliest.
    if (curStateInfo.IsName(kExitState)) animator->Advance(1);
}

void AnimatorExtensions::Play(const std::string& name, Callback action, int32_t stateLayer) {
    curname = name;
    // Without an animator, the call records the name and leaves the watch off.
    ischeck = false;
    if (!animator) return;
    if (effect) effect->ClearEffect();
    animator->SetEnabled(true);
    animator->Play(name, stateLayer, 0);
    curAction = std::move(action);
    ischeck = true;
    time = 0;
    ReadState();
}

void AnimatorExtensions::OnLateUpdate() {
    if (!ischeck || !HasController()) return;
    time += Clock::DeltaTime();
    ReadState();
    if (HasController() && curStateInfo.IsName(kExitState) && curStateInfo.normalizedTime >= kEndedAt) Finish();
}

void AnimatorExtensions::Finish() {
    // The action may destroy the object.
    const std::string name = Name();
    VAZizev::Log("xxx 运行结束:  {0},  time: {1}  ", name, time);
    // The watch and the animator are switched off before the action runs, so an action that calls
    // Play starts a new watch that nothing below undoes.
    ischeck = false;
    time = 0;
    animator->SetEnabled(false);
    onAniEndAction();
    if (curAction) VAZizev::Log("xxx 运行结束 执行action回调：  {0}", name);
}

void AnimatorExtensions::OnDisable() {
    if (animator) {
        // An animator that was disabled at its end does not hear of the deactivation.
        if (!animator->IsEnabled() && !Node()->IsActiveInHierarchy()) animator->Rewind();
        animator->SetEnabled(true);
    }
    curAction = {};
    ischeck = true;
}

float AnimatorExtensions::GetStateInfoLength(const std::optional<std::string>& clipname) const {
    if (!clipname || !HasController()) return 0;
    for (const Ref<AnimationClip>& clip : animator->Controller()->Clips()) {
        if (clipname->empty() || clip->name == *clipname) return clip->length;
    }
    return 0;
}

float AnimatorExtensions::GetCurrentAnimationClipLength() const {
    const Ref<AnimationClip> clip = animator ? animator->CurrentClip() : nullptr;
    // The length is looked up by name, so the controller's first clip of that name decides it.
    return clip ? GetStateInfoLength(clip->name) : 0;
}

void AnimatorExtensions::onAniEndAction() {
    // Runs a copy, since an action that calls Play replaces `curAction` while it is still running.
    if (const Callback action = curAction) action();
}

void AnimatorExtensions::onAniEndActionSendToLua(const std::string& eventName) {
    TellScripts(kEndEvent, Name(), eventName);
}

// The object's name serves as the event type too, whereas an end goes out under one shared type.
void AnimatorExtensions::onPlayEffect(const std::string& eventName) { TellScripts(Name(), Name(), eventName); }

void AnimatorExtensions::DropReferences() {
    animator = nullptr;
    effect = nullptr;
    curAction = {};
    Component::DropReferences();
}

void MJTimeLineEvent::onAniEndActionSendToLua(const std::string& eventName) {
    TellScripts(kEndEvent, Name(), eventName);
}

}  // namespace Halmora
