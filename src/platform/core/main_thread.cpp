#include "platform/core/main_thread.h"

#include <cstdint>
#include <mutex>
#include <vector>

#include <unistd.h>

#include "platform/core/lasting.h"

namespace Platform::MainThread {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<Callback> posted;
};

Queue& TheQueue() {
    static Lasting<Queue> queue;
    return *queue;
}

std::vector<Callback> TakePosted() {
    const std::scoped_lock lock(TheQueue().mutex);
    return std::exchange(TheQueue().posted, {});
}

// Every object that is made or freed asks whether it is on the main thread. The library is always loaded with the
// program, so its thread-local can sit at a fixed offset, which needs no call to find; and it is worked out on first
// use, which needs no guard.
[[gnu::tls_model("initial-exec")]] constinit thread_local int8_t isMain = -1;

}  // namespace

bool IsCurrent() {
    if (isMain < 0) isMain = gettid() == getpid();
    return isMain != 0;
}

void Post(Callback work) {
    const std::scoped_lock lock(TheQueue().mutex);
    TheQueue().posted.push_back(std::move(work));
}

void RunPosted() {
    for (const Callback& work : TakePosted()) Guard("a posted callback", work);
}

}  // namespace Platform::MainThread
