/*
 * Wraps an open file in unbuffered system calls, and turns their failures into an `IoError` built
 * from `errno`. The constructor opens the file, making missing folders if needed. `Read` and
 * `Write` then loop, because the system may move fewer bytes than asked.
 */
#include "platform/storage/file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

Descriptor Open(const Path& path, File::Mode mode) {
    int flags = O_WRONLY | O_CREAT;
    switch (mode) {
        case File::Mode::Read: flags = O_RDONLY; break;
        case File::Mode::Replace: flags |= O_TRUNC; break;
        case File::Mode::Append: flags |= O_APPEND; break;
        // Fails if anything is at the path already. So 0600 surely applies, since the system uses
        // the mode only for a file that it creates.
        case File::Mode::Secret: flags |= O_EXCL; break;
    }
    return Descriptor(open(path.c_str(), flags | O_CLOEXEC, mode == File::Mode::Secret ? 0600 : 0666));
}

}  // namespace

// `path` is declared before `descriptor`, so it is ready when `Open` uses it.
File::File(Path where, Mode mode) : path(std::move(where)), descriptor(Open(path, mode)) {
    // Folders are made only after an open has failed for want of one, so the usual case costs a
    // single call.
    if (!descriptor && errno == ENOENT && mode != Mode::Read && path.has_parent_path()) {
        Files::CreateFolder(path.parent_path());
        descriptor = Open(path, mode);
    }
    // Destroying an empty descriptor makes no system call, so `errno` still tells why the last
    // open failed.
    if (!descriptor) Fail("open");
}

size_t File::Read(std::span<uint8_t> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor.Number(), &buffer[filled], buffer.size() - filled));
        if (count < 0) Fail("read");
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

void File::Write(ByteSpan bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor.Number(), bytes.data(), bytes.size()));
        if (count < 0) Fail("write");
        bytes = bytes.subspan(count);
    }
}

uint64_t File::Size() const {
    struct stat status {};
    if (fstat(descriptor.Number(), &status) != 0) Fail("measure");
    return status.st_size;
}

void File::Seek(uint64_t position) {
    if (lseek(descriptor.Number(), static_cast<off_t>(position), SEEK_SET) < 0) Fail("seek in");
}

void File::Sync() {
    if (fdatasync(descriptor.Number()) != 0) Fail("flush");
}

void File::Fail(const char* doing) const {
    throw IoError("Cannot {} {}: {}", doing, path.native(), std::system_category().message(errno));
}

}  // namespace Platform
