/*
 * Moves ids from the front of a free queue to a used list and, once freed, to the queue's back, so
 * the longest-free id goes out first.
 */
#include "fishing/table/objects/id_allocator.h"

#include <algorithm>

namespace Fish {

int32_t IDAllocator::Alloc() {
    if (freeIds.empty()) return 0;
    usedIds.push_back(freeIds.front());
    freeIds.pop_front();
    return usedIds.back();
}

void IDAllocator::Free(int32_t id) {
    const bool wasUsed = std::erase(usedIds, id) > 0;
    // An id that is already free is not queued again, or two owners could receive it.
    if (wasUsed || std::ranges::find(freeIds, id) == freeIds.end()) freeIds.push_back(id);
}

void IDAllocator::Reset() {
    usedIds.clear();
    freeIds.clear();
    // The wider counter lets the loop end even when `max` is the largest `int32_t`.
    for (int64_t id = min; id <= max; ++id) freeIds.push_back(static_cast<int32_t>(id));
}

}  // namespace Fish
