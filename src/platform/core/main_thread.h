#pragma once

#include "platform/core/delegate.h"

/// The thread that started the process runs the frames. Other threads hand it their results through here.
namespace Platform::MainThread {

bool IsCurrent();

/// Runs the work at the start of the next frame, in posting order, each as a boundary. Any thread may post.
void Post(Callback work);

/// Runs what was posted before this call. The frame loop calls it.
void RunPosted();

}  // namespace Platform::MainThread
