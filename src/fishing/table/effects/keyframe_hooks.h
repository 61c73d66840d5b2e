#pragma once

#include "fishing/shell/event_center.h"
#include "platform/animation/animator.h"

namespace Fish {

/// Turns the keyframes of a lucky card, which call it by these names, into events for the rules.
class AnimationEvent : public Component {
public:
    /// Plays the state. From then on `onAnimationPlayOver` raises its name with "_play_over".
    void playAnimator(const std::string& name) {
        if (!cardAnimator) cardAnimator = GetComponent<Platform::Animator>();
        if (cardAnimator) cardAnimator->Play(name);
        playOverName = name + "_play_over";
    }
    void onAnimationPlayOver() { EventCenter::Trigger(playOverName); }

    void playOverStateOne() { EventCenter::Trigger("animation_play_stateone_over"); }
    void playOverStateTwo() { EventCenter::Trigger("animation_play_stateTwo_over"); }
    void playOverStateThree() { EventCenter::Trigger("animation_play_stateThree_over"); }
    void flipToFaceOver() { EventCenter::Trigger("lucky_card_flip_to_face"); }
    void flipToBackOver() { EventCenter::Trigger("lucky_card_flip_to_back", {cardIndex}); }
    void CustomAnimationOver() { EventCenter::Trigger(customAnimationOverName); }
    void CustomAnimationEvent(const std::string& param) { EventCenter::Trigger(customAnimationOverName, {param}); }

    Ref<Platform::Animator> cardAnimator;  ///< The one beside it, unless another is set.
    int32_t cardIndex = 0;
    std::string customAnimationOverName = "customAnimationOverName";

private:
    std::string playOverName;
};

/// Five slots that the rules fill and keyframes call. An empty one does nothing.
class AnimationCallback : public Component {
public:
    using Callback = Platform::Callback;

    void SetCallback1(Callback cb) { cb1 = std::move(cb); }
    void SetCallback2(Callback cb) { cb2 = std::move(cb); }
    void SetCallback3(Callback cb) { cb3 = std::move(cb); }
    void SetCallback4(Callback cb) { cb4 = std::move(cb); }
    void SetCallback5(Callback cb) { cb5 = std::move(cb); }

    void OnAnimationCallback1() { Run(cb1); }
    void OnAnimationCallback2() { Run(cb2); }
    void OnAnimationCallback3() { Run(cb3); }
    void OnAnimationCallback4() { Run(cb4); }
    void OnAnimationCallback5() { Run(cb5); }

    Callback cb1, cb2, cb3, cb4, cb5;

private:
    static void Run(const Callback& cb) {
        if (cb) cb();
    }
};

/// On a state that a path's action leads to: leaving it takes that request back.
class AnimatorSetStateZero : public Platform::StateBehaviour {
public:
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override {
        animator.SetInteger("state", 0);
    }
};

}  // namespace Fish
