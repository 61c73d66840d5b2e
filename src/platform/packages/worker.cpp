/*
 * Runs each piece of work on its own thread and brings the outcome back to the main thread. A
 * worker's entry stays in one list from its start until the posted `Retire` joins the thread,
 * removes the entry and reports. The list has no lock, so `StartWorker` must be called on the main
 * thread too.
 */
#include "platform/packages/worker.h"

#include <cstdlib>
#include <list>
#include <thread>

#include "platform/core/lasting.h"
#include "platform/core/main_thread.h"
#include "platform/crypto/digest.h"

namespace Platform {
namespace {

struct Worker {
    std::stop_source stop;
    WorkerReport report;
    std::thread thread;
};

std::list<Worker>& Running() {
    static Lasting<std::list<Worker>> running;
    return *running;
}

void StopAll() {
    for (Worker& worker : Running()) worker.stop.request_stop();
    for (Worker& worker : Running()) worker.thread.join();
}

/// Exit handlers run last to first. The digest library adds its own on first use, and must outlast the workers.
int StopAllAtExit() {
    Sha256({});
    return std::atexit(StopAll);
}

std::optional<std::string> FailureOf(const std::function<void(std::stop_token)>& work, std::stop_token stop) {
    try {
        work(std::move(stop));
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The report is moved out first because erasing destroys the entry, and called last so that it may
// start another worker.
void Retire(std::list<Worker>::iterator worker, const std::optional<std::string>& failure) {
    worker->thread.join();
    const WorkerReport report = std::move(worker->report);
    Running().erase(worker);
    report(failure);
}

}  // namespace

void StartWorker(std::stop_source stop, std::function<void(std::stop_token)> work, WorkerReport report) {
    [[maybe_unused]] static const int registered = StopAllAtExit();

    // The thread starts only after the insertion, since it captures the entry's iterator, which a
    // list keeps valid while other entries come and go.
    const auto worker = Running().insert(Running().end(), {stop, std::move(report)});
    worker->thread = std::thread([worker, token = stop.get_token(), work = std::move(work)] {
        MainThread::Post([worker, failure = FailureOf(work, token)] { Retire(worker, failure); });
    });
}

}  // namespace Platform
