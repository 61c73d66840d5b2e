/*
 * Combines actions by nesting nodes of one or two children, each node turning its own progress
 * into that of its children. A sequence starts its second child once the first is finished, a
 * spawn starts both together, and the repeating nodes start one child again and again. A child may
 * run a callback that stops the action or destroys the target, so the target is tested again after
 * a child has run.
 */
#include "fishing/table/actions/composite_actions.h"

namespace Fish {

using Platform::Make;

namespace {

/// (((a, b), c), d); a lone action is paired with one that does nothing.
template <class Pair>
GAction::Interval FoldLeft(const std::vector<GAction::Handle>& parts) {
    if (parts.empty()) throw Platform::ArgumentError("There are no actions to combine");
    GAction::Interval folded = Make<Pair>(parts[0], parts.size() > 1 ? parts[1] : Make<GAction>());
    for (size_t i = 2; i < parts.size(); ++i) folded = Make<Pair>(folded, parts[i]);
    return folded;
}

// Makes both parts of a spawn equally long, so that one progress fits both: 1 s beside 3 s becomes
// a sequence of itself and a delay of 2 s. An action that is long enough is returned as it is.
GAction::Handle PaddedTo(float duration, const GAction::Handle& action) {
    if (action->duration >= duration) return action;
    return Make<GActionSequence>(action, GAction::DelayTime(duration - action->duration));
}

/// The action that does nothing has no clone of its own.
GAction::Handle CloneOf(const GAction::Handle& action) {
    const GAction::Handle clone = action->Clone();
    return clone ? clone : Make<GAction>();
}

// A parent's progress seldom lands exactly on a child's end, so the child is shown its end before
// it is stopped.
void Finish(GAction& action) {
    action.Update(1);
    action.Stop();
}

}  // namespace

GAction::Interval GAction::Sequence(const std::vector<Handle>& arr) { return FoldLeft<GActionSequence>(arr); }

// The base is initialised before the members, so both durations are read before the handles are
// moved away.
GActionSequence::GActionSequence(Handle first, Handle second)
    : GActionInterval(first->duration + second->duration), actions{std::move(first), std::move(second)} {}

GAction::Handle GActionSequence::Clone() const {
    return Make<GActionSequence>(CloneOf(actions[0]), CloneOf(actions[1]));
}

void GActionSequence::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    split = actions[0]->duration / duration;
    last = kNone;
}

void GActionSequence::Update(float time) {
    if (!target) return;
    const int found = time < split ? 0 : 1;
    // Progress has gone back over the split. The second is returned to its beginning, and the
    // first is started afresh below.
    if (found == 0 && last == 1) {
        actions[1]->Update(0);
        actions[1]->Stop();
    } else if (found == 1 && last != 1) {
        // However short the first one is, it is never skipped.
        if (last == kNone) actions[0]->StartWithTarget(target);
        Finish(*actions[0]);
    }

    GAction& current = *actions[found];
    // Finishing the first may have cost the target. A child that is already done is not updated
    // again.
    if (!target || (found == last && current.IsDone())) return;
    if (found != last) current.StartWithTarget(target);
    last = found;
    if (found == 0) {
        current.Update(time / split);
    } else {
        // When the second takes no time, `split` is 1 and the division would be by zero, so it is
        // shown its end at once.
        current.Update(split == 1 ? 1 : (time - split) / (1 - split));
    }
}

void GActionSequence::Stop() {
    // Only the child updated last can be running; before the first update neither has been
    // started.
    if (last != kNone) actions[last]->Stop();
    GAction::Stop();
}

GAction::Interval GAction::Spawn(const std::vector<Handle>& arr) { return FoldLeft<GActionSpawn>(arr); }

GActionSpawn::GActionSpawn(Handle one, Handle two)
    : GActionInterval(std::max(one->duration, two->duration)),
      _one(PaddedTo(two->duration, one)),
      _two(PaddedTo(one->duration, two)) {}

GAction::Handle GActionSpawn::Clone() const { return Make<GActionSpawn>(CloneOf(_one), CloneOf(_two)); }

void GActionSpawn::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    isUpdated = false;
    _one->StartWithTarget(go);
    _two->StartWithTarget(go);
}

void GActionSpawn::Update(float time) {
    // Even a spawn of two instant actions takes two steps, and they belong to the first alone.
    const bool isFirst = !std::exchange(isUpdated, true);
    for (GAction* part : {_one.Get(), _two.Get()}) {
        // The target is tested for each part, because the first part's update may end the whole
        // spawn.
        if (target && (isFirst || !part->IsDone())) part->Update(time);
    }
}

void GActionSpawn::Stop() {
    _one->Stop();
    _two->Stop();
    GAction::Stop();
}

GAction::Interval GAction::Repeat(Handle act, uint32_t times) { return Make<GActionRepeat>(std::move(act), times); }

// `timesAsked` keeps the number for `Clone`, since `_times` is one lower for an instant child and
// copying that would lower it again. `_actionInstant` reads `_innerAction`, and so must stay
// declared after it.
GActionRepeat::GActionRepeat(Handle act, uint32_t times)
    : GActionInterval(act->duration * static_cast<float>(times)),
      _innerAction(std::move(act)),
      _actionInstant(_innerAction.As<GActionInstant>()),
      timesAsked(times),
      _times(_actionInstant && times > 0 ? times - 1 : times) {}

void GActionRepeat::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    _total = 0;
    _nextDt = Share();
    _innerAction->StartWithTarget(go);
}

bool GActionRepeat::IsRepetitionOver(float time) const {
    // The shares need not add up to exactly 1, so the end of the whole ends every repetition.
    return _actionInstant ? time > 0 : time >= _nextDt || time >= 1;
}

void GActionRepeat::Update(float time) {
    const uint32_t doneBefore = _total;
    // One long step can end several repetitions: with four of them, going from 0.1 to 0.6 finishes
    // two and leaves `_nextDt` at 0.75.
    while (target && !IsDone() && IsRepetitionOver(time)) {
        Finish(*_innerAction);
        ++_total;
        // Multiplied afresh rather than added up, so that rounding errors do not gather.
        _nextDt = Share() * static_cast<float>(_total + 1);
        if (target && !IsDone()) _innerAction->StartWithTarget(target);
    }
    if (!target || IsDone() || _actionInstant) return;

    if (_total != doneBefore) {
        _innerAction->Update(std::max(time - (_nextDt - Share()), 0.f));
    } else {
        // Short of 1, which is for `Finish` alone to show.
        const float progress = static_cast<float>(_times) * time - static_cast<float>(_total);
        // With four repetitions, two of them done, a `time` of 0.6 gives the child 4 * 0.6 - 2 =
        // 0.4.
        _innerAction->Update(Platform::Clamp(progress, 0, std::nextafter(1.f, 0.f)));
    }
}

void GActionRepeat::Stop() {
    _innerAction->Stop();
    GAction::Stop();
}

GAction::Interval GAction::RepeatForever(const Handle& act) {
    Interval inner = act.As<GActionInterval>();
    if (!inner) throw Platform::ArgumentError("Only an action that takes time can repeat for ever");
    return Make<GActionRepeatForever>(std::move(inner));
}

void GActionRepeatForever::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    _innerAction->StartWithTarget(go);
}

void GActionRepeatForever::Step(float dt) {
    if (!target) return;
    GActionInterval& inner = *_innerAction;
    inner.Step(dt);
    if (!target || !inner.IsDone()) return;

    // What the step ran past the end goes into the next round, so the loop keeps time: a child of
    // 2 s at 2.3 s begins again 0.3 s in. Whole rounds that were missed are dropped, so 2.5 s over
    // becomes 0.5 s.
    float overshoot = inner.elapsed - inner.duration;
    if (overshoot > inner.duration) overshoot = std::fmod(overshoot, inner.duration);
    inner.StartWithTarget(target);
    inner.Step(0);
    inner.Step(overshoot);
}

}  // namespace Fish
