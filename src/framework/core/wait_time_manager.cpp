/*
 * Runs callbacks after a delay by wrapping each in a coroutine. Both kinds of wait pass through
 * `Start`, which keeps one shared runner object and returns the handle that `CancelWait` takes.
 */
#include "framework/core/wait_time_manager.h"

#include "platform/core/lasting.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"

namespace VelKit {

using namespace Platform;

namespace {

// Adds nothing to `Component`: it is there because a routine needs a component to run on.
class TaskBehaviour : public Component {};

RoutineHandle Start(Routine routine) {
    static Lasting<Ref<TaskBehaviour>> runner;
    // During shutdown the caller gets an empty handle, no runner is made, and the callback does
    // not run.
    if (FrameLoop::IsShuttingDown()) return {};
    // Made on first use, and again if the reference has become empty.
    if (!*runner) {
        const auto node = SceneObject::Create("#WaitTimeManager#");
        node->MakePersistent();
        *runner = node->AddComponent<TaskBehaviour>();
    }
    return (*runner)->StartRoutine(std::move(routine));
}

Routine AfterSeconds(float time, Callback callback) {
    co_await Seconds(time);
    if (callback) callback();
}

Routine AfterFrames(int32_t frames, Callback callback) {
    for (int32_t i = 0; i < frames; ++i) co_await NextFrame();
    if (callback) callback();
}

}  // namespace

RoutineHandle WaitTimeManager::WaitTime(float time, Callback callback) {
    return Start(AfterSeconds(time, std::move(callback)));
}

RoutineHandle WaitTimeManager::WaitFrame(int32_t frame, Callback callback) {
    return Start(AfterFrames(frame, std::move(callback)));
}

// The handle is emptied before the routine stops, so it no longer refers to a wait that is ending.
void WaitTimeManager::CancelWait(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

}  // namespace VelKit
