#pragma once

#include <string>

#include <fmt/format.h>

#include "platform/core/delegate.h"

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string stack;         ///< Empty unless an exception brought one.
    bool isException = false;  ///< A boundary caught it; nobody handled it.
};

/// The console log, on standard error. Any thread may write; listeners run on the thread that wrote.
///
/// With one argument the text is written as it stands; with more, it is a format.
namespace Log {

using Listener = Delegate<void(const LogEntry&)>;

void Write(const LogEntry& entry);

/// What a listener itself logs reaches the console, but no listener.
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);

inline void Info(std::string message) { Write({LogLevel::Info, std::move(message)}); }
inline void Warning(std::string message) { Write({LogLevel::Warning, std::move(message)}); }
inline void Error(std::string message) { Write({LogLevel::Error, std::move(message)}); }

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

}  // namespace Log
}  // namespace Platform
