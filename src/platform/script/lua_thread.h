#pragma once

#include "platform/core/value.h"
#include "platform/scene/routine.h"

namespace Platform {

/// Waits for what a script has yielded: a frame for none, that many seconds, an operation, a routine or a `Wait`.
Routine WaitFor(Value awaited);

/// Runs a script's cooperative thread as a routine. Each call of `step` resumes the thread, and returns whether it
/// lives on and what it waits for.
Routine RunScriptThread(Ref<ScriptObject> step);

}  // namespace Platform
