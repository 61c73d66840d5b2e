#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "platform/core/error.h"

namespace Platform {

/// A name could not be resolved, a connection failed, or the call was cancelled.
struct SocketError : IoError {
    SocketError(const std::string& message, int code) : IoError(message), code(code) {}

    int code;  ///< The system's error number: ECANCELED after a stop or a close, ETIMEDOUT after a time limit.
};

struct IpAddress {
    std::string text;  ///< "127.0.0.1", "::1"
    bool isV6 = false;

    bool operator==(const IpAddress&) const = default;
};

/// The addresses of a host name or a written address, best first and never none. A stop ends the wait at once.
/// Throws `SocketError`.
std::vector<IpAddress> ResolveHost(const std::string& host, std::stop_token stop = {});

}  // namespace Platform
