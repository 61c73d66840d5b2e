// A downloaded archive, such as a course's narration pack: listed, read entry by entry, and unpacked. Unpacking lands
// three folders deep, so that a name that leads up out of its folder leaves a trace that the check below finds.
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "platform/core/error.h"
#include "platform/storage/zip_archive.h"

namespace {

namespace fs = std::filesystem;

/// Nothing but the one expected entry, or nothing at all.
bool HoldsOnly(const fs::path& folder, const fs::path& expected) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != expected) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path root = fs::temp_directory_path() / ("halmora-fuzz-archive-" + std::to_string(getpid()));
    const fs::path file = root / "input.zip";
    const fs::path target = root / "a" / "b" / "out";
    fs::remove_all(root);
    fs::create_directories(target);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    try {
        const Platform::ZipArchive archive(file, 1 << 20);
        for (const auto& entry : archive.Entries()) {
            try {
                if (!entry.IsFolder()) archive.Read(entry.name);
            } catch (const Platform::Error&) {
            }
        }
        archive.ExtractTo(target);
    } catch (const Platform::Error&) {
    }
    fs::remove(file);
    if (!HoldsOnly(root, root / "a") || !HoldsOnly(root / "a", root / "a" / "b") ||
        !HoldsOnly(root / "a" / "b", target)) {
        std::abort();  // An entry was written outside the folder it was unpacked into.
    }
    fs::remove_all(root);
    return 0;
}
