/*
 * Gives the socket classes their shared steps over the system calls, and turns failures into
 * `SocketError`. An `Endpoint` holds a numeric address and port in the system's form, and opens
 * sockets of its family that never block. A call that cannot finish at once therefore needs
 * `Await` before it is tried again or its outcome is read.
 */
#include "platform/socket/system.h"

#include <cerrno>
#include <cstring>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/numbers.h"

namespace Platform::SocketSystem {

void Throw(std::string_view doing, int code) {
    throw SocketError(fmt::format("Cannot {}: {}", doing, std::system_category().message(code)), code);
}

Endpoint::Endpoint(const IpAddress& address, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // Both texts must be numeric, so no name lookup happens here. The range check turns away -1
    // and 65536.
    if (!std::in_range<uint16_t>(port) ||
        getaddrinfo(address.text.c_str(), ToText(port).c_str(), &hints, &found) != 0) {
        Throw(fmt::format("use {} port {}", address.text, port), EINVAL);
    }
    size = found->ai_addrlen;
    std::memcpy(&storage, found->ai_addr, size);
    freeaddrinfo(found);
}

int Endpoint::Port() const {
    // Both families keep the port in the same place.
    sockaddr_in address{};
    std::memcpy(&address, &storage, sizeof address);
    return ntohs(address.sin_port);
}

Descriptor Endpoint::OpenSocket() const {
    Descriptor opened(socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!opened) Throw("open a socket", errno);
    return opened;
}

void SetOption(const Descriptor& socket, int level, int option, int value) {
    if (setsockopt(socket.Number(), level, option, &value, sizeof value) != 0) Throw("set up a socket", errno);
}

void Await(int socket, short events, float timeLimit, std::string_view doing) {
    pollfd wanted{.fd = socket, .events = events};
    // Rounding up keeps a tiny limit from becoming 0, which would not wait at all: 0.0004 seconds
    // gives 1 ms. A signal starts the wait again with the full limit.
    const auto ready = TEMP_FAILURE_RETRY(poll(&wanted, 1, timeLimit > 0 ? CeilToInt(timeLimit * 1000) : -1));
    if (ready <= 0) Throw(doing, ready == 0 ? ETIMEDOUT : errno);
}

}  // namespace Platform::SocketSystem
