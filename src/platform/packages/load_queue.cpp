#include "platform/packages/load_queue.h"

#include <chrono>
#include <map>

#include "platform/core/lasting.h"
#include "platform/core/main_thread.h"

namespace Platform::LoadQueue {
namespace {

struct State {
    std::multimap<int, Callback, std::greater<>> waiting;
    int64_t timeSlice = std::numeric_limits<int64_t>::max();
    bool isPosted = false;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

void RunSlice();

void PostSlice() {
    if (!std::exchange(TheState().isPosted, true)) MainThread::Post(&RunSlice);
}

void RunSlice() {
    using namespace std::chrono;
    State& state = TheState();
    state.isPosted = false;

    // What the work adds waits for the next frame, so that a load that is retried at once cannot hold this one up.
    auto due = std::exchange(state.waiting, {});
    const auto start = steady_clock::now();
    while (!due.empty()) {
        Guard("an asynchronous load", due.extract(due.begin()).mapped());
        if (duration_cast<milliseconds>(steady_clock::now() - start).count() >= state.timeSlice) break;
    }
    due.merge(state.waiting);
    state.waiting = std::move(due);
    if (!state.waiting.empty()) PostSlice();
}

}  // namespace

void Add(int priority, Callback work) {
    TheState().waiting.emplace(priority, std::move(work));
    PostSlice();
}

void SetTimeSlice(int64_t milliseconds) { TheState().timeSlice = milliseconds; }

}  // namespace Platform::LoadQueue
