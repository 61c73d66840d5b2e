#pragma once

#include <cstdint>

#include "platform/core/delegate.h"

/// The main thread's share of asynchronous loads, spread over frames.
namespace Platform::LoadQueue {

/// Runs the work in a later frame: the highest priority first, and otherwise in order.
void Add(int priority, Callback work);

void SetTimeSlice(int64_t milliseconds);

}  // namespace Platform::LoadQueue
