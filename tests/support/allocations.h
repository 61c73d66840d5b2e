#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

// This replaces the allocator, so only one file of a test program may include it.

namespace Testing {

/// How often this thread has allocated.
inline thread_local int64_t allocations = 0;

// The thread sanitizer links an allocator of its own, which a program cannot replace.
inline constexpr bool kCountsAllocations = !__has_feature(thread_sanitizer);

}  // namespace Testing

/// Skips the test where nothing counts the allocations.
#define SKIP_UNLESS_ALLOCATIONS_ARE_COUNTED() \
    if (!Testing::kCountsAllocations) GTEST_SKIP() << "This build cannot count allocations"

#if !__has_feature(thread_sanitizer)
[[gnu::noinline]] void* operator new(size_t size) {
    ++Testing::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif
