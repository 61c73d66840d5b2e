#include "net/native/perf_monitor_bridge.h"

#include "net/ports.h"

namespace Halmora {

void PerfMonitorBridge::InitMonitor(Text, Text, Text, Text, bool) {
    NetPorts::Get().fishing.logInfo("The performance monitor is not enabled");
}

}  // namespace Halmora
