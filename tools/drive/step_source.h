#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Drive {

/// The lines of standard input. It never reads past the line that it hands out, so the process that a restart brings
/// finds the rest.
class StepSource {
public:
    /// Makes the file the standard input.
    static void ReadFrom(const std::filesystem::path& file);

    /// The next line, or none while it has not arrived in full. It blocks only when told to wait.
    std::optional<std::string> TryNext(bool wait);
    bool IsAtEnd() const { return atEnd; }

private:
    std::string line;
    bool atEnd = false;
};

}  // namespace Drive
