#pragma once

#include <coroutine>
#include <exception>
#include <vector>

#include "platform/core/operation.h"

/// Work that spreads over frames.
///
///     Routine Hall::Greet(std::string name) {      // parameters by value: the caller's are gone after a wait
///         co_await Seconds(1);
///         const auto load = LoadPortrait(name);
///         co_await load;                           // an operation
///         co_await FadeIn();                       // another routine; what it throws arrives here
///     }
///     StartRoutine(Greet("Lin"));
///
/// A routine runs at once up to its first wait, and ends for good with its owner, whose memory it keeps alive while
/// it runs a step. What it lets escape is logged, and ends only that routine.
///
/// A lambda with captures must not itself be a routine, since its captures die before it resumes.
namespace Platform {

class RoutineRun;

/// When a waiting routine goes on.
struct Wait {
    enum class Phase { Update, FixedStep, EndOfFrame };

    Phase phase = Phase::Update;
    Delegate<bool()> isOver;  ///< Asked in every such phase; when empty, the next one will do.
    bool mayBeOverAlready = false;
};

Wait NextFrame();
Wait NextFixedStep();
/// After drawing, in this frame if that is still to come.
Wait EndOfFrame();
/// Scaled time; never less than one frame.
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
/// Does not wait when the condition holds already.
Wait Until(Delegate<bool()> condition);

/// A started routine. Copies mean the same one; an empty handle counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const { return static_cast<bool>(run); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const { DestroyNow(run); }

private:
    Ref<RoutineRun> run;
};

/// A routine that has not started. Hand it to an owner, or wait for it inside another.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineRun;

    std::coroutine_handle<promise_type> frame;
};

class Routine::promise_type {
public:
    /// Hands control back to the run, which knows what to resume next.
    struct Suspension {
        bool isReady;
        std::exception_ptr* failure = nullptr;

        bool await_ready() const noexcept { return isReady; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const {
            if (failure && *failure) std::rethrow_exception(std::exchange(*failure, nullptr));
        }
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Suspension await_transform(const Wait& wait);
    Suspension await_transform(const Ref<Operation>& operation);
    Suspension await_transform(const RoutineHandle& other);
    Suspension await_transform(Routine&& inner);

private:
    friend class RoutineRun;

    RoutineRun* run = nullptr;
};

/// Owns running routines and stops them when it goes. Every component has one; so has a driver.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    ~RoutineGroup() { StopAll(); }

    /// `owner` is the object that this group is part of, if any: it is kept alive during each step.
    RoutineHandle Start(Routine routine, Object* owner = nullptr);
    void StopAll();

private:
    std::vector<RoutineHandle> routines;
};

/// For the frame loop.
void ResumeRoutines(Wait::Phase phase);

}  // namespace Platform
