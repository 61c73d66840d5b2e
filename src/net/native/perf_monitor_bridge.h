#pragma once

#include <string>

/// The hooks of a native performance monitor, which this edition does not have. These are the ones that the fishing
/// rules call; scripts reach the rest by name, and those of `ProfilerBridge` too.
namespace Halmora::PerfMonitorBridge {

using Text = const std::string&;

/// Logs that there is no monitor.
void InitMonitor(Text server, Text appID, Text appVersion, Text channel, bool debugMode = false);
inline void ChangeScene(Text /*sceneName*/) {}
inline void SetUser(Text /*userID*/) {}
inline void SetQuality(int /*quality*/) {}

}  // namespace Halmora::PerfMonitorBridge
