#pragma once

#include <string>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Fish {

/// The fishing game's lines in the console log. The formats are composite ones: "{0} of {1}". Any thread may write.
struct GameLogger {
    static void Info(std::string message) { Platform::Log::Info(std::move(message)); }
    static void LogWarning(std::string message) { Platform::Log::Warning(std::move(message)); }
    static void LogError(std::string message) { Platform::Log::Error(std::move(message)); }

    static void InfoFormat(std::string_view format, const auto&... args) { Info(Platform::Format(format, args...)); }
    static void LogWarningFormat(std::string_view format, const auto&... args) {
        LogWarning(Platform::Format(format, args...));
    }
    static void LogErrorFormat(std::string_view format, const auto&... args) {
        LogError(Platform::Format(format, args...));
    }

    /// Debug lines are never written.
    static void Log(std::string_view) {}
    static void LogFormat(std::string_view, const auto&...) {}
};

}  // namespace Fish
