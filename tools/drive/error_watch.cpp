/*
 * Collects error messages under a mutex, since logging threads call Note while Check judges them
 * on the caller's thread.
 */
#include "drive/error_watch.h"

#include "platform/core/text.h"

namespace Drive {

using namespace Platform;

void ErrorWatch::Note(const LogEntry& entry) {
    const std::scoped_lock lock(mutex);
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
}

void ErrorWatch::Check() {
    const std::scoped_lock lock(mutex);
    // Emptying the list first keeps an error that has thrown from throwing again at the next
    // Check.
    for (const std::string& error : std::exchange(errors, {})) {
        if (std::ranges::none_of(allowed, [&](const std::string& text) { return Contains(error, text); })) {
            throw Error("an error was logged: {}", error);
        }
    }
}

}  // namespace Drive
