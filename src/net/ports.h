#pragma once

#include "net/vocabulary.h"
#include "platform/core/log.h"

namespace Halmora {

/// What the network floor needs from the floors above it, beside the script relay in `FrameworkPorts`. The app fills
/// every member before the first frame; a member that has no default throws when it is called. Main thread only.
struct NetPorts {
    /// Brings the loading window, and then the login, back after a logout.
    Callback backToLogin;

    struct Fishing {
        Delegate<bool()> isRunning = [] { return false; };
        /// The base of the fishing account server, ending in "/".
        Delegate<std::string()> sdkUrl;
        /// The shell's `m_clientId`.
        Delegate<std::optional<std::string>()> clientId = [] { return std::optional<std::string>(); };
        Delegate<void(const std::string&)> logInfo = [](const std::string& line) { Platform::Log::Info(line); };
    } fishing;

    static NetPorts& Get();
};

}  // namespace Halmora
