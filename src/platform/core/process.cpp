#include "platform/core/process.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <malloc.h>

namespace Platform::Process {

namespace {

constexpr int kOwnMappingFrom = 1 << 20;
constexpr int kTrimAbove = 16 << 20;

int EntriesIn(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

int64_t ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

}  // namespace

Figures Current() {
    const struct mallinfo2 heap = mallinfo2();
    return {
        .residentKilobytes = ResidentKilobytes(),
        .threads = EntriesIn("/proc/self/task"),
        // The listing holds a descriptor of its own.
        .openDescriptors = EntriesIn("/proc/self/fd") - 1,
        .heapKilobytes = static_cast<int64_t>((heap.uordblks + heap.hblkhd) / 1024),
    };
}

void TuneAllocator() {
    mallopt(M_ARENA_MAX, 2);
    // Left to itself, the allocator raises this bound to the largest mapped block freed so far, up to 32 MB, so after a
    // few scenes their pictures and buffers come from the heap, and the holes they leave there stay in the process.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    // Fixing the bound also fixes the size at which the top of the heap goes back to the system, at 128 kB, which a
    // frame's allocations cross back and forth hundreds of times a second. A scene that replaces the others gives back
    // all that is free.
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace Platform::Process
