#pragma once

#include <string_view>

#include <sys/socket.h>

#include "platform/socket/address.h"
#include "platform/storage/descriptor.h"

/// How this folder calls the system's sockets.
namespace Platform::SocketSystem {

[[noreturn]] void Throw(std::string_view doing, int code);

struct Endpoint {
    Endpoint(const IpAddress& address, int port);

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&storage); }
    int Port() const;
    /// A stream socket of this endpoint's family that never blocks.
    Descriptor OpenSocket() const;

    sockaddr_storage storage{};
    socklen_t size = 0;
};

void SetOption(const Descriptor& socket, int level, int option, int value);

/// Waits for the socket to be ready for the `poll` events, or to be shut down. A limit in seconds, unless zero, throws
/// when it passes.
void Await(int socket, short events, float timeLimit, std::string_view doing);

}  // namespace Platform::SocketSystem
