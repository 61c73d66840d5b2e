/*
 * Runs one TCP connection over a non-blocking socket, where `poll` does the waiting. A descriptor,
 * made by `ConnectTo` or handed over by a listener, becomes the connection in `Adopt`; sending and
 * receiving then fetch its number through `Connection`. `Close` sets the stop source, which is
 * never reset, and shuts the socket down to wake waiting calls. The mutex is not held during a
 * wait, so it cannot hold up `Close`.
 */
#include "platform/socket/tcp_socket.h"

#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

#include "platform/socket/system.h"

namespace Platform {

using namespace SocketSystem;

TcpSocket::TcpSocket() = default;

TcpSocket::TcpSocket(Descriptor accepted) { Adopt(std::move(accepted)); }

void TcpSocket::Connect(const std::string& host, int port, const TcpOptions& options) {
    const std::vector<IpAddress> addresses = ResolveHost(host, closing.get_token());
    for (const IpAddress& address : addresses) {
        try {
            return ConnectTo(address, port, options);
        } catch (const SocketError&) {
            // The caller sees the last address's error. After a stop the remaining addresses are
            // not tried.
            if (&address == &addresses.back() || closing.stop_requested()) throw;
        }
    }
}

void TcpSocket::ConnectTo(const IpAddress& address, int port, const TcpOptions& options) {
    Endpoint endpoint(address, port);
    Descriptor attempt = endpoint.OpenSocket();
    SetOption(attempt, SOL_SOCKET, SO_KEEPALIVE, options.keepAlive);
    if (options.bufferSize > 0) {
        // The sizes are set before connecting, since the handshake fixes the window scale.
        for (int buffer : {SO_SNDBUF, SO_RCVBUF}) SetOption(attempt, SOL_SOCKET, buffer, options.bufferSize);
    }

    const std::string doing = fmt::format("connect to {} port {}", address.text, port);
    const int number = attempt.Number();
    if (connect(number, endpoint.Raw(), endpoint.size) != 0 && errno != EINPROGRESS) Throw(doing, errno);
    {
        // If a stop came already, the callback runs at once. Its destructor waits for a callback
        // running on another thread, so `number` is still open whenever it is used.
        const std::stop_callback cancel(closing.get_token(), [number] { shutdown(number, SHUT_RDWR); });
        Await(number, POLLOUT, options.connectLimit, doing);
    }

    // Being writable only means that the attempt is over; SO_ERROR tells how it went.
    int code = 0;
    socklen_t size = sizeof code;
    getsockopt(number, SOL_SOCKET, SO_ERROR, &code, &size);
    if (code != 0) Throw(doing, closing.stop_requested() ? ECANCELED : code);
    Adopt(std::move(attempt));
}

void TcpSocket::Adopt(Descriptor established) {
    const std::scoped_lock lock(mutex);
    // `Close` requests the stop before it takes the lock. So either this sees the stop, or `Close`
    // finds the connection and shuts it down.
    if (closing.stop_requested()) Throw("connect", ECANCELED);
    if (connection) Throw("connect", EISCONN);
    SetOption(established, IPPROTO_TCP, TCP_NODELAY, 1);
    connection = std::move(established);
    connected = true;
}

size_t TcpSocket::Receive(std::span<uint8_t> buffer, float timeLimit) {
    while (!buffer.empty() && !closing.stop_requested()) {
        const int number = Connection();
        const ssize_t count = recv(number, buffer.data(), buffer.size(), 0);
        if (count == 0) connected = false;
        if (count >= 0) return count;
        if (errno != EAGAIN && !closing.stop_requested()) Fail("receive");
        Await(number, POLLIN, timeLimit, "receive");
    }
    return 0;
}

bool TcpSocket::ReceiveAll(std::span<uint8_t> buffer, float timeLimit) {
    while (const size_t count = Receive(buffer, timeLimit)) buffer = buffer.subspan(count);
    // `Receive` gives 0 both for a full buffer and for an ended connection; what is left to fill
    // tells them apart.
    return buffer.empty();
}

void TcpSocket::Send(ByteSpan bytes) {
    const int number = Connection();
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL, a connection that the peer has closed gives an error here instead of
        // a signal that would end the process.
        const ssize_t count = send(number, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes = bytes.subspan(count);
        } else if (errno == EAGAIN) {
            Await(number, POLLOUT, 0, "send");
        } else {
            Fail("send");
        }
    }
}

void TcpSocket::Close() {
    closing.request_stop();
    const std::scoped_lock lock(mutex);
    connected = false;
    if (connection) shutdown(connection.Number(), SHUT_RDWR);
}

int TcpSocket::Connection() {
    const std::scoped_lock lock(mutex);
    if (!connection) Throw("use the socket", ENOTCONN);
    return connection.Number();
}

void TcpSocket::Fail(const char* doing) {
    connected = false;
    Throw(doing, closing.stop_requested() ? ECANCELED : errno);
}

}  // namespace Platform
