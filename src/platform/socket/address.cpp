/*
 * Turns a host name into a list of IP addresses. `ResolveHost` first tries the text as a numeric
 * address, which needs no lookup, and otherwise calls `Resolve`, which waits for a second thread
 * until it answers or a stop is requested. A stop ends in `ECANCELED`, and a lookup without
 * addresses in `EHOSTUNREACH`.
 */
#include "platform/socket/address.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <netdb.h>

#include "platform/socket/system.h"

namespace Platform {
namespace {

struct Answer {
    int status = 0;
    std::vector<IpAddress> addresses;
};

Answer Ask(const std::string& host, int flags) {
    // Asking for one socket type keeps the system from listing the same address once for each
    // type.
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    Answer answer{getaddrinfo(host.c_str(), nullptr, &hints, &found)};
    // Keeps the head of the list for freeing, since the loop moves `found` along.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
    for (; found; found = found->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
        answer.addresses.push_back({text.data(), found->ai_family == AF_INET6});
    }
    return answer;
}

/// The system's lookup cannot be interrupted, so it runs on a thread of its own. A caller that stops waiting leaves
/// that thread to end by itself: it holds the only other share of the lookup, and touches nothing else.
Answer Resolve(const std::string& host, const std::stop_token& stop) {
    struct Lookup {
        std::mutex mutex;
        std::condition_variable_any answered;
        std::optional<Answer> answer;
    };
    const auto lookup = std::make_shared<Lookup>();
    std::thread asking([lookup, host] {
        Answer answer = Ask(host, 0);
        const std::scoped_lock lock(lookup->mutex);
        lookup->answer = std::move(answer);
        lookup->answered.notify_all();
    });

    std::unique_lock lock(lookup->mutex);
    // Returns whether there is an answer, so one that arrives together with the stop is still
    // used.
    const bool isAnswered = lookup->answered.wait(lock, stop, [&] { return lookup->answer.has_value(); });
    lock.unlock();
    if (!isAnswered) {
        asking.detach();
        SocketSystem::Throw("resolve " + host, ECANCELED);
    }
    // The answer is already stored, so this waits only for the thread's last steps, and the answer
    // can then be moved without the lock.
    asking.join();
    return std::move(*lookup->answer);
}

}  // namespace

std::vector<IpAddress> ResolveHost(const std::string& host, std::stop_token stop) {
    if (stop.stop_requested()) SocketSystem::Throw("resolve " + host, ECANCELED);
    Answer answer = Ask(host, AI_NUMERICHOST);
    if (answer.status != 0) answer = Resolve(host, stop);
    if (answer.addresses.empty()) {
        throw SocketError(fmt::format("Cannot resolve {}: {}", host, gai_strerror(answer.status)), EHOSTUNREACH);
    }
    return std::move(answer.addresses);
}

}  // namespace Platform
