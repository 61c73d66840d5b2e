/*
 * Hands out standard input line by line, read directly from the descriptor without a buffer.
 */
#include "drive/step_source.h"

#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/error.h"

namespace Drive {

void StepSource::ReadFrom(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY);
    if (descriptor < 0) throw Platform::IoError("Cannot read {}: {}", file.string(), std::strerror(errno));
    // With standard input closed, open may return its number; closing it below would then lose the
    // file.
    if (descriptor == STDIN_FILENO) return;
    dup2(descriptor, STDIN_FILENO);
    close(descriptor);
}

std::optional<std::string> StepSource::TryNext(bool wait) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    while (!atEnd && poll(&input, 1, wait ? -1 : 0) > 0) {
        char next = 0;
        // One byte at a time leaves everything after the newline to the next process.
        const ssize_t count = read(STDIN_FILENO, &next, 1);
        if (count < 0) throw Platform::IoError("Cannot read the steps: {}", std::strerror(errno));
        atEnd = count == 0;
        // At the end this returns what has gathered, so a last line without a newline still
        // counts.
        if (atEnd || next == '\n') return std::exchange(line, {});
        line += next;
    }
    return std::nullopt;
}

}  // namespace Drive
