/*
 * Recycles the memory of small objects through free lists, one per block size, which only the main
 * thread touches and which therefore need no lock. Other threads and larger sizes use the global
 * heap.
 */
#include <array>

#include "platform/core/main_thread.h"
#include "platform/core/object.h"

namespace Platform {

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kLargest = 640;
// A sanitizer must see each block freed.
constexpr size_t kMostBytesPerSize = __has_feature(address_sanitizer) ? 0 : 128 << 10;

struct Spare {
    Spare* next;
};

struct Shelf {
    Spare* first = nullptr;
    size_t bytes = 0;
};

constinit std::array<Shelf, kLargest / kGrain + 1> shelves;

// Both operators round alike, so a block returns to the shelf it can be reused from: 40 bytes
// become 48, shelf 3.
size_t Rounded(size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

Shelf* ShelfFor(size_t size) { return size <= kLargest && MainThread::IsCurrent() ? &shelves[size / kGrain] : nullptr; }

}  // namespace

void* Object::operator new(size_t size) {
    size = Rounded(size);
    Shelf* shelf = ShelfFor(size);
    if (!shelf || !shelf->first) return ::operator new(size);
    shelf->bytes -= size;
    return std::exchange(shelf->first, shelf->first->next);
}

void Object::operator delete(void* block, size_t size) {
    size = Rounded(size);
    Shelf* shelf = ShelfFor(size);
    if (!shelf || shelf->bytes + size > kMostBytesPerSize) return ::operator delete(block);
    shelf->bytes += size;
    // The link to the next spare is stored inside the freed block itself.
    shelf->first = std::construct_at(static_cast<Spare*>(block), shelf->first);
}

}  // namespace Platform
