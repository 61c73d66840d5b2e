#include "platform/host/crash_reporter.h"

#include <atomic>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Platform::CrashReporter {
namespace {

constexpr int kMostReports = 100;

void Record(const LogEntry& entry) {
    static std::atomic<int> reports = 0;
    if (!entry.isException || reports++ >= kMostReports) return;
    const std::string report = fmt::format("{} {}\n{}\n", DateTime::Now().ToText(), entry.message, entry.stack);
    Guard("recording a crash", [&] { Files::Append(Folders::Writable() + "/crashes.txt", AsBytes(report)); });
}

}  // namespace

void Enable() {
    Log::RemoveListener(&Record);
    Log::AddListener(&Record);
}

}  // namespace Platform::CrashReporter
