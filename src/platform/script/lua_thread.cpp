/*
 * Lets a host routine drive a script's thread. `RunScriptThread` calls the step, gives its second
 * result to `WaitFor`, and calls the step again when that wait is over, until the first result is
 * false.
 */
#include "platform/script/lua_thread.h"

namespace Platform {

Routine WaitFor(Value awaited) {
    if (awaited.IsNone()) {
        co_await NextFrame();
    } else if (awaited.IsNumber()) {
        co_await Seconds(awaited.As<double>());
    } else if (awaited.Is<Ref<Operation>>()) {
        const auto operation = awaited.As<Ref<Operation>>();
        co_await operation;
    } else if (awaited.Is<RoutineHandle>()) {
        co_await awaited.As<RoutineHandle&>();
    } else if (awaited.Is<Routine>()) {
        // The routine is moved out of the value, so a script can wait for it only once.
        Routine inner = std::move(awaited.As<Routine&>());
        co_await std::move(inner);
    } else {
        co_await awaited.As<Wait&>();
    }
}

Routine RunScriptThread(Ref<ScriptObject> step) {
    while (true) {
        const Value::Array state = step->Call({});
        // A closed state answers nothing.
        if (state.size() != 2 || !state[0].As<bool>()) co_return;
        Routine wait = WaitFor(state[1]);
        co_await std::move(wait);
    }
}

}  // namespace Platform
