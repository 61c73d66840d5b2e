/*
 * Collects errors from two sources, a log listener and a terminate handler, and turns them into
 * reports. `Publish` logs a report and takes it to the main thread, where `ReportExceptionEx`
 * filters it and calls the callback. The handler that was installed before is kept, and still runs
 * last when the process terminates.
 */
#include "framework/debug/error_catch.h"

#include "framework/debug/error_report.h"
#include "platform/core/main_thread.h"
#include "platform/core/text.h"

namespace VelKit {

using namespace Platform;

namespace {

// Matched anywhere within a report's reason, so a fragment of the message is enough.
constexpr std::string_view notShows[] = {
    "GLSL link error: The number of vertex shader storage blocks",
    "Material doesn't have a texture property '_MainTex'",
    "loader error: Assets/AssetsMJ/ABRes/Nopacks/netNopick",
};
constexpr std::string_view kCrashAgentMarker = "[CrashReportAgent]";
constexpr std::string_view kFishingFrame = "Fish.";

bool _isInitialized = false;
std::terminate_handler earlierTerminate = nullptr;

void Publish(const ErrorReport& report) {
    // Logged as information: `OnLog` picks up errors only, so a report does not lead to another
    // report.
    Log::Info("ReportException: {0} {1}\n*********\n{2}\n*********", report.name, report.reason, report.trace);
    // The report is copied, because a posted call runs after this function has returned.
    const auto handOn = [report] { ErrorCatch::ReportExceptionEx(report.name, report.reason, report.trace); };
    MainThread::IsCurrent() ? handOn() : MainThread::Post(handOn);
}

void OnLog(const LogEntry& entry) {
    if (entry.level == LogLevel::Error && !Contains(entry.message, kCrashAgentMarker)) Publish(ErrorReport::Of(entry));
}

void OnTerminate() {
    try {
        // `std::terminate` can also be called with no exception in flight, and then there is
        // nothing to report.
        if (const std::exception_ptr unhandled = std::current_exception()) std::rethrow_exception(unhandled);
    } catch (const Error& error) {
        // A failure while reporting is caught here, so that the earlier handler is still reached.
        try {
            // Only an exact `Error` is reported: a class derived from it goes on to the earlier
            // handler without a report.
            if (typeid(error) == typeid(Error)) Publish(ErrorReport::Of(error));
        } catch (...) {
            Log::Warning("ErrorCatch: Failed to report uncaught exception");
        }
    } catch (...) {
        // The earlier handler names every other kind.
    }
    earlierTerminate();
}

}  // namespace

void ErrorCatch::RegisterExceptionHandler() {
    if (std::exchange(_isInitialized, true)) return;
    Log::AddListener(&OnLog);
    earlierTerminate = std::set_terminate(&OnTerminate);
}

void ErrorCatch::UnregisterExceptionHandler() {
    // A report already posted to the main thread finds no callback and is dropped.
    cbFunReportException = nullptr;
    Log::RemoveListener(&OnLog);
    // Restored only while this handler is still the current one, so that one installed later is
    // not thrown out.
    if (std::get_terminate() == &OnTerminate) std::set_terminate(earlierTerminate);
}

void ErrorCatch::ReportExceptionEx(Text name, Text message, Text stackTrace) {
    const bool isHarmless =
        std::ranges::any_of(notShows, [&](std::string_view known) { return Contains(message, known); });
    if (!cbFunReportException || isHarmless || Contains(stackTrace, kFishingFrame)) return;
    cbFunReportException(name, message, stackTrace);
}

}  // namespace VelKit
