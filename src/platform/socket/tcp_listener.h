#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/socket/tcp_socket.h"

namespace Platform {

/// Accepts connections, for whoever plays a server. Failures throw `SocketError`.
class TcpListener {
public:
    /// Port 0 takes a free one.
    explicit TcpListener(int wantedPort = 0, const std::string& address = "127.0.0.1");

    int Port() const { return port; }

    /// Waits for the next connection, for at most `timeLimit` seconds unless that is zero. Null once closed.
    std::unique_ptr<TcpSocket> Accept(float timeLimit = 0);

    /// Refuses further connections, and ends a waiting `Accept` at once. Any thread may call it.
    void Close();

private:
    std::atomic<bool> closed = false;
    Descriptor listening;
    int port = 0;
};

}  // namespace Platform
