#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

// This replaces the allocator, so only one file of a test program may include it.

namespace Testing {

/// How often this thread has allocated.
inline thread_local int64_t allocations = 0;

}  // namespace Testing

[[gnu::noinline]] void* operator new(size_t size) {
    ++Testing::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
