#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>

#include "platform/core/bytes.h"
#include "platform/socket/address.h"
#include "platform/storage/descriptor.h"

namespace Platform {

struct TcpOptions {
    float connectLimit = 0;  ///< Real seconds for each address; zero is no limit.
    bool keepAlive = false;
    int bufferSize = 0;  ///< The system's buffer in each direction; zero keeps its default.
};

/// One TCP connection, over IPv4 or IPv6, that sends small writes without delay. It is never used for a second one.
///
/// Its calls block, and throw `SocketError`. One thread may receive while another sends, and any thread may `Close`,
/// which ends every waiting call at once. The socket must outlive those calls.
class TcpSocket {
public:
    TcpSocket();
    /// Takes over a connection that a listener accepted.
    explicit TcpSocket(Descriptor accepted);

    /// Resolves the host, and tries its addresses in order.
    void Connect(const std::string& host, int port, const TcpOptions& options = {});

    /// Waits for at least one byte, for at most `timeLimit` seconds unless that is zero. Gives 0 once either side has
    /// closed.
    size_t Receive(std::span<uint8_t> buffer, float timeLimit = 0);
    /// Fills the buffer; false when the connection ended first. The limit is for each wait.
    bool ReceiveAll(std::span<uint8_t> buffer, float timeLimit = 0);

    /// Returns when the system has taken every byte.
    void Send(ByteSpan bytes);

    void Close();

    /// Connected, and no call has yet seen the connection end.
    bool IsConnected() const { return connected; }

private:
    void ConnectTo(const IpAddress& address, int port, const TcpOptions& options);
    void Adopt(Descriptor established);
    /// The descriptor stays open until the socket is destroyed, so that no waiting call meets a reused number.
    int Connection();
    [[noreturn]] void Fail(const char* doing);

    std::stop_source closing;
    std::mutex mutex;
    Descriptor connection;
    std::atomic<bool> connected = false;
};

}  // namespace Platform
