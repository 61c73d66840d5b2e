/*
 * Prints each entry to standard error, then passes it to the listeners. All threads share one
 * listener chain behind a mutex, while a flag for each thread keeps a listener's own logging from
 * calling the listeners again.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

#include "platform/core/lasting.h"

namespace Platform::Log {

namespace {

struct State {
    std::mutex mutex;
    Chain<const LogEntry&> listeners;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

void Print(const LogEntry& entry) {
    // Indexed by the value of LogLevel, so the order must match the enum.
    constexpr std::string_view kPrefixes[] = {"info", "warning", "error"};
    const std::string text =
        fmt::format("[{}] {}\n{}", kPrefixes[static_cast<int>(entry.level)], entry.message, entry.stack);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// Returns the chain by value, so that listeners run with the mutex released. One that adds or
// removes a listener would otherwise lock the same mutex twice.
Chain<const LogEntry&> Listeners() {
    const std::scoped_lock lock(TheState().mutex);
    return TheState().listeners;
}

}  // namespace

void Write(const LogEntry& entry) {
    Print(entry);

    thread_local bool notifying = false;
    if (std::exchange(notifying, true)) return;
    Listeners().CallGuarded("a log listener", entry);
    notifying = false;
}

void AddListener(Listener listener) {
    const std::scoped_lock lock(TheState().mutex);
    TheState().listeners += std::move(listener);
}

void RemoveListener(const Listener& listener) {
    const std::scoped_lock lock(TheState().mutex);
    TheState().listeners -= listener;
}

}  // namespace Platform::Log
