/*
 * Registers a listener with the platform's log for the life of the object, and hands out the
 * collected messages by level. One mutex guards the entries, because they can arrive on another
 * thread while a test reads them.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace Testing {

/// Collects what is logged, from any thread, while it lives.
class Logged {
public:
    Logged() { Platform::Log::AddListener(listener); }
    ~Logged() { Platform::Log::RemoveListener(listener); }

    std::vector<std::string> Infos() const { return Messages(Platform::LogLevel::Info); }
    std::vector<std::string> Warnings() const { return Messages(Platform::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Messages(Platform::LogLevel::Error); }

private:
    std::vector<std::string> Messages(Platform::LogLevel level) const {
        const std::scoped_lock lock(mutex);
        std::vector<std::string> messages;
        for (const Platform::LogEntry& entry : entries) {
            if (entry.level == level) messages.push_back(entry.message);
        }
        return messages;
    }

    mutable std::mutex mutex;
    std::vector<Platform::LogEntry> entries;
    // A member, so that the same listener is added and removed. It captures `this`, so the object
    // must stay where it was made.
    Platform::Log::Listener listener = [this](const Platform::LogEntry& entry) {
        const std::scoped_lock lock(mutex);
        entries.push_back(entry);
    };
};

}  // namespace Testing
