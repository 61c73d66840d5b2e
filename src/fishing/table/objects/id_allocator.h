#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace Fish {

/// Hands out the ids from `min` to `max`. A freed id is used again as late as possible, since messages about its last
/// owner may still be on their way.
class IDAllocator {
public:
    IDAllocator(int32_t min, int32_t max) : min(min), max(max) { Reset(); }

    /// 0 when none is left.
    int32_t Alloc();
    void Free(int32_t id);
    void Reset();

private:
    int32_t min;
    int32_t max;
    std::deque<int32_t> freeIds;
    std::vector<int32_t> usedIds;
};

}  // namespace Fish
