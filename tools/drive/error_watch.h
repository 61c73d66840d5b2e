#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace Drive {

/// Notes the errors that are logged, on any thread, while it lives.
class ErrorWatch {
public:
    ErrorWatch() { Platform::Log::AddListener(listener); }
    ~ErrorWatch() { Platform::Log::RemoveListener(listener); }

    void Allow(std::string text) { allowed.push_back(std::move(text)); }

    /// Throws for an error, logged since the last call, that contains none of the allowed texts.
    void Check();

private:
    void Note(const Platform::LogEntry& entry);

    std::vector<std::string> allowed;
    std::mutex mutex;
    std::vector<std::string> errors;
    Platform::Log::Listener listener = [this](const Platform::LogEntry& entry) { Note(entry); };
};

}  // namespace Drive
