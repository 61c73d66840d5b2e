#pragma once

#include "platform/core/value.h"
#include "platform/scene/routine.h"

namespace Platform {

/// Runs a script's cooperative thread as a routine. Each call of `step` resumes the thread, and returns whether it
/// lives on and what it waits for.
Routine RunScriptThread(Ref<ScriptObject> step);

}  // namespace Platform
