#pragma once

#include <atomic>
#include <span>
#include <string_view>

#include "platform/core/format.h"

namespace VelKit {

/// The hall's log: the console when it is switched on, and "log.txt" in the writable data folder. File lines wait in
/// memory until `FlushLog`, or until they pass 32 kB once the file is open. Any thread may log.
///
/// A message that holds "{0}" is a composite format of the arguments. Otherwise the arguments follow it, joined by
/// commas. Logging never fails: a message whose braces do not format is written as it stands.
class VAZizev {
public:
    enum class Category { Info, Warning, Error };

    static inline std::atomic<bool> IsOutputConsole = false;
    static inline std::atomic<bool> IsOutputFile = true;
    /// The configuration's web-console switch, which also turns the console on.
    static inline std::atomic<bool> IsOutputWebConsole = false;

    /// Opens the log file, afresh when it was made on another day of the month. Throws when it cannot.
    static bool Init();
    /// Does nothing before `Init`. Main thread only.
    static void FlushLog();

    /// Writes the message to the console as an error, whatever the switches say, unless the condition holds.
    static void Assert(bool condition, std::string_view message);

    static void Write(Category category, std::string_view msg, std::span<const Platform::FormatArgument> args);

    static void Log(std::string_view msg, const auto&... args) { WriteAll(Category::Info, msg, args...); }
    static void LogWarning(std::string_view msg, const auto&... args) { WriteAll(Category::Warning, msg, args...); }
    static void LogError(std::string_view msg, const auto&... args) { WriteAll(Category::Error, msg, args...); }

    static void LogFormat(std::string_view msg, const auto&... args) { Log(msg, args...); }
    static void LogObject(std::string_view msg, const auto&... args) { Log(msg, args...); }
    static void LogWarningFormat(std::string_view msg, const auto&... args) { LogWarning(msg, args...); }
    static void LogErrorFormat(std::string_view msg, const auto&... args) { LogError(msg, args...); }

private:
    static void WriteAll(Category category, std::string_view msg, const auto&... args) {
        using Platform::FormatArgument;
        Write(category, msg, std::array<FormatArgument, sizeof...(args)>{FormatArgument(args)...});
    }
};

}  // namespace VelKit
