#pragma once

#include <string>

namespace Halmora {

/// The front to the host's crash reporter. Main thread only.
class CrashReportAgent {
public:
    /// Called once the terms are accepted.
    static void Init();
    /// Does nothing before `Init`, or for an empty id.
    static void SetUserId(const std::string& userId);

private:
    static inline bool inited = false;
};

}  // namespace Halmora
