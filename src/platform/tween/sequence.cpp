/*
 * Plays tweens on a shared timeline, where each step has a start time and is driven by Show
 * instead of by the frame loop. Insert does the placing for Append and Join and stretches the
 * duration to cover the new step. Between loops, Rewind makes the steps ready to play again.
 */
#include "platform/tween/sequence.h"

#include "platform/tween/tweens.h"

namespace Platform {

Ref<Sequence> Sequence::Insert(float time, const Ref<Tween>& tween) {
    if (isInSequence || tween == this || tween->isInSequence) throw StateError("A tween is in a sequence already");
    // A destroyed sequence kills what it is given, and a destroyed tween adds no step.
    if (IsDestroyed()) tween->Kill();
    if (!tween) return this;

    tween->isInSequence = true;
    steps.push_back({time, tween});
    lastStart = time;
    // With a duration of 2, a tween of 3 seconds inserted at 1 makes it 4. The next Append then
    // starts at 4, and a Join at 1.
    duration = std::max(duration, time + tween->TotalTime());
    return this;
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
    // A Join after an interval starts along with the interval, not after it.
    lastStart = duration;
    duration += std::max(seconds, 0.f);
    return this;
}

Ref<Sequence> Sequence::AppendCallback(Callback callback) { return Append(Tweens::After(0, std::move(callback))); }

void Sequence::Show(float time) {
    // A step's callback may add steps, or kill the sequence and so empty the list.
    for (size_t index = 0; index < steps.size(); ++index) {
        // A copy, because a callback that adds steps may move the list's storage.
        const Step step = steps[index];
        if (step.isDone || !step.tween || step.tween->HasLostTarget()) continue;
        // At the end each step gets its exact total time, so rounding in the subtraction cannot
        // leave one unfinished.
        const double within = time >= duration ? step.tween->TotalTime() : time - step.start;
        if (!step.tween->AdvanceTo(within)) continue;
        // The index still exists here: killing the sequence also kills this tween, and AdvanceTo
        // then returns false. The mark comes before Finish, whose callback may empty the list.
        steps[index].isDone = true;
        step.tween->Finish();
    }
}

void Sequence::Rewind() {
    for (Step& step : steps) {
        step.isDone = false;
        step.tween->playsDone = 0;
        step.tween->Rewind();
    }
}

bool Sequence::HasLostTarget() const {
    return Tween::HasLostTarget() ||
           std::ranges::any_of(steps, [](const Step& step) { return step.tween->HasLostTarget(); });
}

void Sequence::DropReferences() {
    // The list is emptied first, so code that runs during these kills finds no steps.
    for (const Step& step : std::exchange(steps, {})) step.tween->Kill();
    Tween::DropReferences();
}

}  // namespace Platform
