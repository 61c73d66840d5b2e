/*
 * Runs the tweens from the frame loop. Made puts a new tween in a shared list, and StepAll
 * advances each one in it once per update, except those that a sequence drives. AdvanceTo turns
 * the elapsed time into a play number and a position, calls Show and tells whether the tween is
 * over, upon which its caller calls Finish. Callbacks may kill or create tweens at many of these
 * points, which is why references are held and states checked again.
 */
#include "platform/tween/tween.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/scene/frame_loop.h"

namespace Platform {

namespace {

std::vector<Ref<Tween>>& Playing() {
    static Lasting<std::vector<Ref<Tween>>> playing;
    return *playing;
}

}  // namespace

void Tween::Made(Tween& tween) {
    // The static makes the first tween subscribe StepAll, and later ones do not repeat it.
    [[maybe_unused]] static const Chain<>& stepped = FrameLoop::On(FramePhase::Update) += &StepAll;
    Playing().emplace_back(&tween);
}

Ref<Tween> Tween::SetEase(Ease value) {
    ease = value;
    return this;
}

Ref<Tween> Tween::SetDelay(float seconds) {
    delay = seconds > 0 ? seconds : 0;
    return this;
}

Ref<Tween> Tween::SetLoops(int count, bool alternates) {
    // A count of 0 plays once, and a negative one plays without end.
    loops = count < 0 ? kForEver : std::max(count, 1);
    backAndForth = alternates && canRunBackwards;
    return this;
}

Ref<Tween> Tween::SetUnscaled(bool value) {
    isUnscaled = value;
    return this;
}

Ref<Tween> Tween::SetTarget(Ref<Object> value) {
    // A destroyed tween takes no new references, since its old ones have been dropped. The
    // callback setters do the same.
    if (!IsDestroyed()) target = std::move(value);
    return this;
}

Ref<Tween> Tween::OnUpdate(Callback callback) {
    if (!IsDestroyed()) onUpdate = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnComplete(Callback callback) {
    if (!IsDestroyed()) onComplete = std::move(callback);
    return this;
}

void Tween::Kill(bool complete) {
    // The jump to the end runs the callbacks, and one of them may ask for the same jump.
    if (complete && std::isinf(elapsed)) return;
    // Keeps the tween alive while its own callbacks run. A tween that loops for ever has no end to
    // jump to, so it is destroyed without completing.
    const Ref self(this);
    if (self && complete && loops != kForEver && !HasLostTarget() && AdvanceTo(INFINITY)) Finish();
    DestroyNow(self);
}

void Tween::KillAllOf(const Ref<Object>& target, bool complete) {
    // An empty target would match the tweens that have none.
    if (target.IsEmpty()) return;
    // Works on a copy of the list, as completion callbacks may add tweens to it.
    for (const Ref<Tween>& tween : std::vector(Playing())) {
        if (tween->target == target && !tween->isInSequence) tween->Kill(complete);
    }
}

void Tween::DropReferences() {
    target = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

void Tween::StepAll() {
    auto& playing = Playing();
    // The count is taken once, so tweens made by callbacks wait for the next update. The index
    // stays usable when they make the list grow.
    for (size_t index = 0, count = playing.size(); index < count; ++index) {
        const Ref<Tween> tween = playing[index];
        if (!tween || tween->isInSequence) continue;
        const bool goesOn = !tween->HasLostTarget() && Guard("a tween", [&] {
            if (tween->isPaused) return;
            const float step = tween->isUnscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
            if (tween->AdvanceTo(tween->elapsed + step)) tween->Finish();
        });
        if (!goesOn) tween->Kill();
    }
    // Removal waits until after the loop, so that no index shifts during it.
    std::erase_if(playing, [](const Ref<Tween>& tween) { return !tween || tween->isInSequence; });
}

bool Tween::AdvanceTo(double time) {
    elapsed = time;
    if (!Clock::HasReached(time, delay)) return false;

    const bool isOver = loops != kForEver && Clock::HasReached(time, TotalTime());
    const double played = std::max(time - delay, 0.0);
    // With a delay of 1, a duration of 2 and a time of 4.5, 3.5 seconds are played, so this is
    // play 1 at 1.5. Running back and forth, it shows 0.5. A duration of 0 stays at play 0, which
    // avoids dividing by zero.
    const int64_t play = isOver ? loops - 1 : duration > 0 ? static_cast<int64_t>(played / duration) : 0;
    if (std::exchange(playsDone, play) < play) {
        // A frame rarely lands on the end of a play, so the end is shown before the rewind, which
        // also lets a sequence finish its remaining steps. Back and forth, the next play starts
        // from that end anyway.
        if (!backAndForth) Show(duration);
        Rewind();
    }
    const float within = isOver ? duration : static_cast<float>(played - static_cast<double>(play) * duration);
    if (!IsDestroyed()) Show(backAndForth && play % 2 != 0 ? duration - within : within);
    if (onUpdate) onUpdate();
    // A callback may have killed the tween, and then it must not be finished as well.
    return isOver && !IsDestroyed();
}

void Tween::Finish() {
    // Copied first, so that the callback outlasts the tween and runs after it is destroyed.
    const Callback completion = onComplete;
    // A step of a sequence lives on, since the sequence may loop.
    if (!isInSequence) DestroyNow(this);
    if (completion) completion();
}

}  // namespace Platform
