#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/core/bytes.h"
#include "platform/storage/descriptor.h"

namespace Platform {

/// An open file, for content that comes or goes in pieces. Nothing is buffered. A failure throws `IoError`.
class File {
public:
    /// All but `Read` make a missing file, and the folders above it.
    enum class Mode {
        Read,
        Replace,  ///< Empties the file first.
        Append,
        Secret,  ///< A file that must not exist yet, which only this user can read.
    };

    File(std::filesystem::path where, Mode mode);

    /// Fills the buffer, and gives how many bytes it read: fewer only at the end of the file.
    size_t Read(std::span<uint8_t> buffer);
    void Write(ByteSpan bytes);

    uint64_t Size() const;
    void Seek(uint64_t position);
    /// Waits until what was written is on the device.
    void Sync();

private:
    [[noreturn]] void Fail(const char* doing) const;

    std::filesystem::path path;
    Descriptor descriptor;
};

}  // namespace Platform
