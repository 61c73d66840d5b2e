/*
 * Keeps one shared list of timers and advances each of them once per `Timer::Update`. A timer that
 * reaches its interval fires, then either starts over or stays marked as done, and the pump
 * removes it. Callbacks may change the list while it is being walked, so the walk keeps its
 * position in the shared `next` index, which `Remove` corrects, and not in an iterator.
 */
#include "framework/core/timer.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"

namespace VelKit {

using namespace Platform;

namespace {

struct Timers {
    std::vector<Ref<TimerEvent>> list;
    size_t next = 0;  ///< Where the pump goes on. Removals keep it on the same timer.
    int32_t unnamed = 0;
};

Timers& TheTimers() {
    static Lasting<Timers> timers;
    return *timers;
}

void Remove(const Ref<TimerEvent>& timer) {
    Timers& timers = TheTimers();
    const auto found = std::ranges::find(timers.list, timer);
    if (found == timers.list.end()) return;
    // A removal before the pump's position moves the rest down by one. With A, B and C in the list
    // and B running, `next` is 2; removing A or B makes it 1, where C now stands. Removing C
    // leaves it at 2, and the walk ends.
    if (std::cmp_less(found - timers.list.begin(), timers.next)) --timers.next;
    timers.list.erase(found);
}

// Gives a copy, so that callers can fire and remove timers while they go through it.
std::vector<Ref<TimerEvent>> Named(std::string_view name) {
    std::vector<Ref<TimerEvent>> named;
    for (const Ref<TimerEvent>& timer : TheTimers().list) {
        if (timer->TimerName == name) named.push_back(timer);
    }
    return named;
}

std::string_view TextOf(const Ref<TimerEvent>& timer) { return timer ? "VelKit.TimerEvent" : ""; }

}  // namespace

void TimerEvent::Update() {
    CurrentTimer += IsIgnoreTimeScale ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
    // However far the time has run past the interval, one pump fires a timer at most once: an
    // interval of 0.1 after a frame of 0.5 seconds fires once, not five times.
    if (TimerSpace <= CurrentTimer) IsDone = true;
}

void TimerEvent::CompleteTimer() {
    CallBackTimer();
    // Counted after the callback, so a callback that resets its own timer makes this firing the
    // first of a new series: with a count of 3, two more follow.
    if (RepeatCount > 0) ++CurrentRepeat;
    // `kOnce` is 0 and equals the untouched counter, so the timer ends after one firing.
    // `kForever` is -1, which the counter never reaches. A count of 3 ends when the third firing
    // makes the counter 3. `IsDone` stays true on this path, which is what makes the pump remove
    // the timer.
    if (RepeatCount == CurrentRepeat) return;
    IsDone = false;
    CurrentTimer = 0;
}

void TimerEvent::CallBackTimer() {
    if (CallBack) Guard("firing a timer", CallBack);
}

void TimerEvent::ResetTimer() {
    CurrentTimer = 0;
    CurrentRepeat = 0;
}

std::vector<Ref<TimerEvent>>& Timer::TimerEvents() { return TheTimers().list; }

void Timer::Update() {
    Timers& timers = TheTimers();
    for (timers.next = 0; timers.next < timers.list.size();) {
        // Holds its own reference, since the callback may take the timer out of the list. `next`
        // moves on before the timer runs, so that `Remove` counts the running timer among those
        // already passed.
        const Ref<TimerEvent> timer = timers.list[timers.next++];
        timer->Update();
        if (timer->IsDone) timer->CompleteTimer();
        // Asked again because `CompleteTimer` clears the mark on a timer that goes on. If the
        // callback has already destroyed the timer, `Remove` finds nothing and returns.
        if (timer->IsDone) Remove(timer);
    }
}

Ref<TimerEvent> Timer::AddTimer(float spaceTime, bool isIgnoreTimeScale, int32_t callBackCount,
                                std::optional<std::string> timerName, Callback callback) {
    auto timer = Make<TimerEvent>();
    // Only an absent name gets a number, starting with "1"; an empty text given as the name is
    // kept.
    timer->TimerName = timerName ? std::move(*timerName) : std::to_string(++TheTimers().unnamed);
    timer->CallBack = std::move(callback);
    timer->TimerSpace = spaceTime;
    timer->RepeatCount = callBackCount;
    timer->IsIgnoreTimeScale = isIgnoreTimeScale;
    TimerEvents().push_back(timer);
    return timer;
}

Ref<TimerEvent> Timer::DelayCallBack(float delayTime, Callback callback) {
    return DelayCallBack(delayTime, false, std::move(callback));
}

Ref<TimerEvent> Timer::DelayCallBack(float delayTime, bool isIgnoreTimeScale, Callback callback) {
    return AddTimer(delayTime, isIgnoreTimeScale, TimerEvent::kOnce, {}, std::move(callback));
}

Ref<TimerEvent> Timer::CallBackOfIntervalTimer(float spaceTime, Callback callback) {
    return AddTimer(spaceTime, false, TimerEvent::kForever, {}, std::move(callback));
}

Ref<TimerEvent> Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, Callback callback) {
    return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kForever, {}, std::move(callback));
}

Ref<TimerEvent> Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, std::string timerName,
                                               Callback callback) {
    return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kForever, std::move(timerName), std::move(callback));
}

Ref<TimerEvent> Timer::CallBackOfIntervalTimer(float spaceTime, int32_t callBackCount, Callback callback) {
    return AddTimer(spaceTime, false, callBackCount, {}, std::move(callback));
}

Ref<TimerEvent> Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int32_t callBackCount,
                                               Callback callback) {
    return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, {}, std::move(callback));
}

Ref<TimerEvent> Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int32_t callBackCount,
                                               std::string timerName, Callback callback) {
    return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, std::move(timerName), std::move(callback));
}

bool Timer::GetIsExistTimer(std::string_view timerName) { return !Named(timerName).empty(); }

Ref<TimerEvent> Timer::GetTimer(std::string_view timerName) {
    const auto named = Named(timerName);
    if (named.empty()) throw Error("Get Timer  Exception not find ->{}<-", timerName);
    return named.front();
}

bool Timer::IsRunning(const Ref<TimerEvent>& timer) {
    return std::ranges::find(TimerEvents(), timer) != TimerEvents().end();
}

// Takes the timer by value, because a reference into the list itself would no longer denote this
// timer once `Remove` erases it.
void Timer::DestroyTimer(Ref<TimerEvent> timer, bool fireFirst) {
    if (!IsRunning(timer)) return Log::Warning("Timer DestroyTimer error: dont exist timer {}", TextOf(timer));
    if (fireFirst) timer->CallBackTimer();
    Remove(timer);
}

void Timer::DestroyTimer(std::string_view timerName, bool fireFirst) {
    for (const Ref<TimerEvent>& timer : Named(timerName)) {
        // An earlier callback in this loop may have destroyed a later timer of the same name; the
        // check skips it without a warning.
        if (IsRunning(timer)) DestroyTimer(timer, fireFirst);
    }
}

void Timer::DestroyAllTimer(bool fireFirst) {
    Timers& timers = TheTimers();
    for (timers.next = 0; fireFirst && timers.next < timers.list.size();) {
        Ref<TimerEvent>(timers.list[timers.next++])->CallBackTimer();
    }
    timers.list.clear();
    // Lets a pump that is under way when this is called go on from the start of the emptied list,
    // with whatever the callback adds afterwards.
    timers.next = 0;
}

void Timer::ResetTimer(const Ref<TimerEvent>& timer) {
    if (!IsRunning(timer)) return Log::Error("Timer ResetTimer error: dont exist timer {}", TextOf(timer));
    timer->ResetTimer();
}

void Timer::ResetTimer(std::string_view timerName) {
    for (const Ref<TimerEvent>& timer : Named(timerName)) timer->ResetTimer();
}

}  // namespace VelKit
