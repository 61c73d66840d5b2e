#include "platform/socket/address.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <netdb.h>

#include "platform/core/lasting.h"
#include "platform/socket/system.h"

namespace Platform {
namespace {

struct Answer {
    int status = 0;
    std::vector<IpAddress> addresses;
};

Answer Ask(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    Answer answer{getaddrinfo(host.c_str(), nullptr, &hints, &found)};
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
    for (; found; found = found->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
        answer.addresses.push_back({text.data(), found->ai_family == AF_INET6});
    }
    return answer;
}

/// The system's lookup cannot be interrupted, so it runs on a thread that the caller can walk away from. A later
/// lookup joins the threads of abandoned ones.
class Resolver {
public:
    Answer Resolve(const std::string& host, const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        lookups.remove_if([](const Lookup& lookup) { return lookup.abandoned && lookup.answer; });
        const auto lookup = lookups.emplace(lookups.end());
        lookup->thread = std::jthread([this, lookup, host] {
            Answer answer = Ask(host, 0);
            const std::scoped_lock answering(mutex);
            lookup->answer = std::move(answer);
            answered.notify_all();
        });

        if (!answered.wait(lock, stop, [&] { return lookup->answer.has_value(); })) {
            lookup->abandoned = true;
            SocketSystem::Throw("resolve " + host, ECANCELED);
        }
        Answer answer = std::move(*lookup->answer);
        lookups.erase(lookup);
        return answer;
    }

private:
    struct Lookup {
        std::optional<Answer> answer;
        bool abandoned = false;
        std::jthread thread;
    };

    std::mutex mutex;
    std::condition_variable_any answered;
    std::list<Lookup> lookups;
};

}  // namespace

std::vector<IpAddress> ResolveHost(const std::string& host, std::stop_token stop) {
    static Lasting<Resolver> resolver;
    if (stop.stop_requested()) SocketSystem::Throw("resolve " + host, ECANCELED);
    Answer answer = Ask(host, AI_NUMERICHOST);
    if (answer.status != 0) answer = resolver->Resolve(host, stop);
    if (answer.addresses.empty()) {
        throw SocketError(fmt::format("Cannot resolve {}: {}", host, gai_strerror(answer.status)), EHOSTUNREACH);
    }
    return std::move(answer.addresses);
}

}  // namespace Platform
