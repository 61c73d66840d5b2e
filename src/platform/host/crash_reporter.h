#pragma once

/// Stands in for a crash-report service. Nothing leaves the device.
namespace Platform::CrashReporter {

/// From now on, each exception that nobody handled is appended, with its stack, to "crashes.txt" in the writable data
/// folder, up to a hundred a run.
void Enable();

}  // namespace Platform::CrashReporter
