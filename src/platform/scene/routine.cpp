/*
 * Runs coroutines step by step from the frame loop. Each RoutineRun keeps a stack of frames and
 * resumes the innermost until one asks for a wait. The await_transform overloads turn what is
 * awaited into either a wait or another frame on the stack. ResumeRoutines offers each phase to
 * all runs that are still alive, and a RoutineGroup keeps handles to stop its own.
 */
#include "platform/scene/routine.h"

#include "platform/core/clock.h"
#include "platform/core/lasting.h"

namespace Platform {

/// A started routine: the frame that was started, and above it those that each one is waiting for.
class RoutineRun final : public Object {
public:
    using Suspension = Routine::promise_type::Suspension;

    explicit RoutineRun(Object* owner) : owner(owner) {}

    Suspension Enter(Routine routine) {
        // An empty routine counts as finished, so the one awaiting it goes straight on.
        if (!routine.frame) return {true};
        routine.frame.promise().run = this;
        frames.push_back(std::move(routine));
        // `isWaiting` stays false, so RunToNextWait goes on with the new frame at once. Through
        // the pointer, the awaiting frame rethrows what the inner one threw.
        return {false, &failure};
    }

    Suspension Await(const Wait& next) {
        // A run that was stopped during its own step must suspend here even if the condition
        // holds.
        if (!IsDestroyed() && next.mayBeOverAlready && next.isOver()) return {true};
        wait = next;
        isWaiting = true;
        waitingSince = Clock::FrameCount();
        return {false};
    }

    void Fail(std::exception_ptr error) { failure = std::move(error); }

    void ResumeIfDue(Wait::Phase phase) {
        // An update wait never ends in the frame it began in; the other phases may still come in
        // that frame.
        if (wait.phase != phase || (phase == Wait::Phase::Update && waitingSince == Clock::FrameCount())) return;
        // The condition may read the routine's own variables, so it counts as part of a step.
        Step([&] { return !wait.isOver || wait.isOver(); });
    }

    template <class Condition>
    void Step(Condition isDue) {
        const Ref<Object> keptAlive = owner;
        // While this is set, EndLife only marks the run, because a coroutine must not be destroyed
        // while it executes. The call after the step then clears the frames.
        isStepping = true;
        const bool isSound = Guard("a routine", [&] {
            if (isDue()) RunToNextWait();
        });
        isStepping = false;
        if (!isSound || frames.empty() || IsDestroyed()) EndLife();
    }

    static Routine Wrap(std::coroutine_handle<Routine::promise_type> frame) {
        Routine routine;
        routine.frame = frame;
        return routine;
    }

private:
    void RunToNextWait() {
        isWaiting = false;
        while (!isWaiting && !frames.empty() && !IsDestroyed()) {
            // The handle is copied, since entering another routine may move the vector's storage.
            // A finished frame is popped and the one that awaited it resumes in the same step.
            const auto frame = frames.back().frame;
            frame.resume();
            if (frame.done()) frames.pop_back();
        }
        // Still set only if no awaiting frame took it, so it goes to the Guard in Step and ends
        // this run.
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

    void EndLife() override {
        MarkDestroyed();
        if (isStepping) return;
        // Drops whatever the condition holds. The frames then go innermost first, as inner ones
        // may refer to variables of outer ones.
        wait = {};
        while (!frames.empty()) frames.pop_back();
    }

    Object* owner;
    std::vector<Routine> frames;
    std::exception_ptr failure;
    Wait wait;
    int64_t waitingSince = 0;
    bool isWaiting = false;
    bool isStepping = false;
};

namespace {

std::vector<Ref<RoutineRun>>& Runs() {
    static Lasting<std::vector<Ref<RoutineRun>>> runs;
    return *runs;
}

Wait UntilTime(double (*now)(), double seconds) {
    // The due time is fixed when the wait is made: 1.5 seconds asked for at 10 is due at 11.5.
    return {Wait::Phase::Update, [now, due = now() + seconds] { return Clock::HasReached(now(), due); }};
}

}  // namespace

Wait NextFrame() { return {Wait::Phase::Update}; }
Wait NextFixedStep() { return {Wait::Phase::FixedStep}; }
Wait EndOfFrame() { return {Wait::Phase::EndOfFrame}; }
Wait Seconds(double seconds) { return UntilTime(Clock::Time, seconds); }
Wait UnscaledSeconds(double seconds) { return UntilTime(Clock::UnscaledTime, seconds); }
Wait Until(Delegate<bool()> condition) { return {Wait::Phase::Update, std::move(condition), true}; }

using Promise = Routine::promise_type;

Routine Promise::get_return_object() { return RoutineRun::Wrap(std::coroutine_handle<Promise>::from_promise(*this)); }
void Promise::unhandled_exception() { run->Fail(std::current_exception()); }
Promise::Suspension Promise::await_transform(const Wait& wait) { return run->Await(wait); }
Promise::Suspension Promise::await_transform(Routine&& inner) { return run->Enter(std::move(inner)); }

Promise::Suspension Promise::await_transform(const Ref<Operation>& operation) {
    return run->Await(Until([operation] { return operation->IsDone(); }));
}

Promise::Suspension Promise::await_transform(const RoutineHandle& other) {
    return run->Await(Until([other] { return !other.IsRunning(); }));
}

RoutineHandle RoutineGroup::Start(Routine routine, Object* owner) {
    const auto run = Make<RoutineRun>(owner);
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before the first step, so that a StopAll called from within that step reaches this
    // run too.
    routines.emplace_back(run);
    Runs().push_back(run);

    run->Enter(std::move(routine));
    run->Step([] { return true; });
    return RoutineHandle(run);
}

void RoutineGroup::StopAll() {
    // The list is taken out first, so a routine started while these are being stopped goes on a
    // fresh one.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void ResumeRoutines(Wait::Phase phase) {
    auto& runs = Runs();
    // Steps may start routines and grow the list, hence the index. The new ones have had their
    // first step and are left out of this pass.
    for (size_t index = 0, count = runs.size(); index < count; ++index) {
        if (runs[index]) runs[index].Get()->ResumeIfDue(phase);
    }
    std::erase_if(runs, [](const Ref<RoutineRun>& run) { return !run; });
}

}  // namespace Platform
