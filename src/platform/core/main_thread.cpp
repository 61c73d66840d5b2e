#include "platform/core/main_thread.h"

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

}  // namespace

bool IsCurrent() {
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void Post(Callback work) {
    const std::scoped_lock lock(TheQueue().mutex);
    TheQueue().posted.push_back(std::move(work));
}

void RunPosted() {
    for (const Callback& work : TakePosted()) Guard("a posted callback", work);
}

}  // namespace Platform::MainThread
