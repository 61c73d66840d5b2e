#pragma once

#include "platform/core/error.h"

namespace Platform {

/// A script failed to compile or to run. Its message ends with the Lua traceback.
struct ScriptError : Error {
    using Error::Error;
};

}  // namespace Platform
