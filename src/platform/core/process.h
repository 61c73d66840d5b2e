#pragma once

#include <cstdint>

/// What the process holds, as the system counts it, and the allocator's part in that.
namespace Platform::Process {

struct Figures {
    int64_t residentKilobytes = 0;
    int threads = 0;
    int openDescriptors = 0;
    int64_t heapKilobytes = 0;  ///< Handed out by the allocator and not freed yet.
};

Figures Current();

/// Sets the allocator up for a process that loads scene after scene for hours. Called before the first thread starts.
/// It keeps two arenas, however many threads allocate, and maps each block of 1 MB or more on its own, to give it back
/// to the system when it is freed, so that a long session's scenes lie where a first visit's do. The top of the heap
/// goes back once 16 MB of it are free.
void TuneAllocator();

/// Gives what has been freed back to the system, wherever in the heap it lies.
void ReturnFreedMemory();

}  // namespace Platform::Process
