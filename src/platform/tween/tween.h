#pragma once

#include "platform/core/delegate.h"
#include "platform/tween/ease.h"

namespace Platform {

/// A change over time, stepped once a frame after the routines, whether or not its target is active.
///
/// It plays from the moment it is made (see tweens.h) and needs no handle to stay alive. It ends when it completes, is
/// killed, throws, or its target is destroyed; its handles then test false, and its members do nothing.
class Tween : public Object {
public:
    static constexpr int kForEver = -1;

    /// `QuadOut` unless set.
    Ref<Tween> SetEase(Ease value);
    Ref<Tween> SetDelay(float seconds);
    /// How often it plays. When it alternates, every other time runs backwards; a sequence always runs forwards.
    Ref<Tween> SetLoops(int count, bool alternates = false);
    Ref<Tween> SetUnscaled(bool value);
    Ref<Tween> SetTarget(Ref<Object> value);
    Ref<Tween> OnUpdate(Callback callback);
    Ref<Tween> OnComplete(Callback callback);

    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    bool IsPlaying() const { return !IsDestroyed() && !isPaused; }

    /// With `complete` it first jumps to its end and runs its completion, unless it loops for ever.
    void Kill(bool complete = false);
    /// Kills those that have this target. A step of a sequence is left to its sequence.
    static void KillAllOf(const Ref<Object>& target, bool complete = false);

    /// For `Make`: a new tween starts to play.
    static void Made(Tween& tween);

protected:
    explicit Tween(float duration) : duration(duration > 0 ? duration : 0) {}

    /// Shows the state at a time within one play.
    virtual void Show(float time) = 0;
    /// Another play begins.
    virtual void Rewind() {}
    virtual bool HasLostTarget() const { return !target.IsEmpty() && !target; }
    void DropReferences() override;

    float duration;
    Ease ease = Ease::QuadOut;
    bool canRunBackwards = true;

private:
    friend class Sequence;

    static void StepAll();

    float TotalTime() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    /// Moves to a time counted from before the delay, and tells whether that is the end.
    bool AdvanceTo(double time);
    void Finish();

    Ref<Object> target;
    Callback onUpdate;
    Callback onComplete;
    double elapsed = 0;
    float delay = 0;
    int loops = 1;
    int64_t playsDone = 0;
    bool backAndForth = false;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isInSequence = false;
};

}  // namespace Platform
