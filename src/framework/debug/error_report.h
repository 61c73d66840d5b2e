#pragma once

#include <exception>
#include <string>

#include "platform/core/log.h"

namespace VelKit {

/// An error as a tester reads it. Any thread may make one.
struct ErrorReport {
    /// From an error in the log. A Lua traceback in its message moves to the trace.
    static ErrorReport Of(const Platform::LogEntry& entry);
    static ErrorReport Of(const std::exception& error, std::string_view extraMessage = {});

    std::string name;
    std::string reason;
    /// One frame a line, without those of libraries. For an error that brought none, the stack that made the report.
    std::string trace;
};

}  // namespace VelKit
