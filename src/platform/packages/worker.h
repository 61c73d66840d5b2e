#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/core/delegate.h"

namespace Platform {

/// Receives the message of what the work threw, or nothing when it ended normally.
using WorkerReport = Delegate<void(const std::optional<std::string>& failure)>;

/// Runs disk and network work on a thread of its own, and then `report` on the main thread, in a later frame. The
/// work shares plain data only; handles belong in the report. `stop` is also requested when the process exits.
void StartWorker(std::stop_source stop, std::function<void(std::stop_token)> work, WorkerReport report);

}  // namespace Platform
