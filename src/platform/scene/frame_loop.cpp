/*
 * Drives one frame after another and ends the program's scene in order. `Step` sets the clock,
 * then alternates between the component hooks, the waiting routines and the phase chains that
 * services join through `On`. Focus, pause and shutdown are kept as flags in one shared `State`,
 * which is updated before any component hears of the change.
 */
#include "platform/scene/frame_loop.h"

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/core/main_thread.h"
#include "platform/scene/hook_list.h"
#include "platform/scene/scene.h"

namespace Platform::FrameLoop {

namespace {

struct State {
    // Indexed by the phase's number, so `Present` must stay the last phase in the enum.
    std::array<Chain<>, static_cast<size_t>(FramePhase::Present) + 1> phases;
    Chain<> shutDown;
    bool hasFocus = true;
    bool isPaused = false;
    bool isShuttingDown = false;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

// Kept out of `State`, whose first use constructs it; a signal handler must not set that off.
constinit std::atomic<bool> isQuitRequested = false;

void Run(FramePhase phase) { On(phase).CallGuarded("a frame phase"); }

void RunFixedSteps() {
    // The clock decides how often this runs in a frame, which may be not at all.
    while (Clock::NextFixedStep()) {
        HookList::RunFixedSteps();
        Run(FramePhase::Physics);
        ResumeRoutines(Wait::Phase::FixedStep);
    }
}

template <class Hook>
void TellEnabledComponents(std::string_view doing, Hook hook) {
    for (const Ref<Component>& component : Scene::FindComponents<Component>()) {
        // Tested just before each hook, since an earlier hook may have switched this component
        // off.
        if (component->IsActiveAndEnabled()) Guard(doing, [&] { hook(*component); });
    }
}

}  // namespace

Chain<>& On(FramePhase phase) { return TheState().phases[static_cast<size_t>(phase)]; }

void Step(double seconds) {
    Clock::BeginFrame(seconds);
    MainThread::RunPosted();
    Run(FramePhase::Completions);
    Scene::RunPendingLoads();
    RunFixedSteps();
    Run(FramePhase::Input);
    HookList::RunStarts();
    HookList::RunUpdates();
    ResumeRoutines(Wait::Phase::Update);
    Run(FramePhase::Update);
    Run(FramePhase::Animation);
    HookList::RunLateUpdates();
    Run(FramePhase::Layout);
    Run(FramePhase::Drawing);
    ResumeRoutines(Wait::Phase::EndOfFrame);
    Run(FramePhase::Present);
    // Comes last, so that what was marked for destruction during the frame is still there for
    // drawing and `Present`.
    DestroyDueObjects();
}

void SetFocus(bool hasFocus) {
    // Nothing is told unless the state differs. It starts as focused, so a first call with true is
    // silent.
    if (std::exchange(TheState().hasFocus, hasFocus) == hasFocus) return;
    TellEnabledComponents("a focus hook", [=](Component& component) { component.OnFocus(hasFocus); });
}

void SetPaused(bool isPaused) {
    if (std::exchange(TheState().isPaused, isPaused) == isPaused) return;
    TellEnabledComponents("a pause hook", [=](Component& component) { component.OnPause(isPaused); });
}

void RequestQuit() { isQuitRequested = true; }
bool IsQuitRequested() { return isQuitRequested; }

void ShutDown() {
    // The flag is set before the quit hooks run, so they see `IsShuttingDown()` as true, and a
    // second call returns at once.
    if (std::exchange(TheState().isShuttingDown, true)) return;
    TellEnabledComponents("a quit hook", [](Component& component) { component.OnQuit(); });
    for (const Ref<SceneObject>& root : Scene::Roots()) DestroyNow(root);
    // Handles the requests that are due by now, including those made by the hooks that just ran.
    DestroyDueObjects();
    OnShutDown().CallGuarded("shutting down");
}

bool IsShuttingDown() { return TheState().isShuttingDown; }
Chain<>& OnShutDown() { return TheState().shutDown; }

}  // namespace Platform::FrameLoop
