/*
 * Listens on one non-blocking socket, and hands each accepted connection to its own `TcpSocket`.
 * `Accept` alternates between trying and waiting. `Close` ends that loop through a flag and a
 * shutdown.
 */
#include "platform/socket/tcp_listener.h"

#include <cerrno>

#include <poll.h>

#include "platform/socket/system.h"

namespace Platform {

using namespace SocketSystem;

TcpListener::TcpListener(int wantedPort, const std::string& address) {
    Endpoint endpoint(ResolveHost(address).front(), wantedPort);
    listening = endpoint.OpenSocket();
    SetOption(listening, SOL_SOCKET, SO_REUSEADDR, 1);
    const int number = listening.Number();
    if (bind(number, endpoint.Raw(), endpoint.size) != 0 || listen(number, SOMAXCONN) != 0 ||
        getsockname(number, endpoint.Raw(), &endpoint.size) != 0) {
        // Formatting the message may change `errno`, so it is saved first.
        const int code = errno;
        Throw(fmt::format("listen on {} port {}", address, wantedPort), code);
    }
    // After `getsockname` the endpoint holds the port that the system chose for a wanted 0.
    port = endpoint.Port();
}

std::unique_ptr<TcpSocket> TcpListener::Accept(float timeLimit) {
    while (!closed) {
        Descriptor accepted(accept4(listening.Number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (accepted) return std::make_unique<TcpSocket>(std::move(accepted));
        if (errno != EAGAIN && errno != ECONNABORTED && !closed) Throw("accept a connection", errno);
        Await(listening.Number(), POLLIN, timeLimit, "accept a connection");
    }
    return nullptr;
}

void TcpListener::Close() {
    // The flag comes first: a waiter woken by the shutdown must find it set, or it would report
    // the failed accept as an error.
    closed = true;
    shutdown(listening.Number(), SHUT_RDWR);
}

}  // namespace Platform
