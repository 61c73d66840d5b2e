#pragma once

#include <string>

#include "framework/vocabulary.h"

namespace VelKit {

/// Turns logged errors, and an exception that ends the process, into reports for a tester. Each is written to the log,
/// and then handed to the callback on the main thread, whichever thread it came from.
class ErrorCatch {
public:
    using Text = const std::string&;

    static inline Delegate<void(Text name, Text reason, Text stackTrace)> cbFunReportException;

    /// Works once in the life of the process: not even `UnregisterExceptionHandler` lets it work again.
    static void RegisterExceptionHandler();
    /// Also drops the callback.
    static void UnregisterExceptionHandler();

    /// Hands a report to the callback, unless its reason is known to be harmless or it comes from the fishing game.
    static void ReportExceptionEx(Text name, Text message, Text stackTrace);
};

}  // namespace VelKit
