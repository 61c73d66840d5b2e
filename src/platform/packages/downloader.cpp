/*
 * Downloads the bundles a package still needs, on several worker threads, as one operation that
 * can be paused and resumed. Each start makes a new run, whose lanes draw files from a shared
 * counter and report back when they end. The files outlive the runs, so their byte counts carry
 * over a pause. Callbacks compare their run with the current one, which makes those of a stopped
 * run harmless. State, callbacks and the count of lanes belong to the main thread; the lanes share
 * only atomics and constants with it.
 */
#include "platform/packages/downloader.h"

#include <condition_variable>
#include <mutex>
#include <numeric>

#include "platform/core/main_thread.h"
#include "platform/packages/package_files.h"
#include "platform/packages/package_store.h"
#include "platform/packages/worker.h"

namespace Platform {
namespace {

constexpr int kMostLanes = 32;

/// The first retry goes to the other address at once. Later ones wait longer and longer, so that a download without
/// a limit on its retries does not spin while the network is down.
void WaitBeforeAttempt(int64_t attempt, std::stop_token stop) {
    // Attempts count from 0, so 1 is the first retry. Attempt 2 waits 25 ms, attempt 3 waits 50,
    // and from attempt 9 on it stays at 3200.
    if (attempt < 2) return;
    const std::chrono::milliseconds pause(25 << std::min<int64_t>(attempt - 2, 7));
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing ever notifies this: the wait ends when the time is up or a stop is requested, which
    // a plain sleep would not notice.
    std::condition_variable_any().wait_for(lock, stop, pause, [] { return false; });
}

}  // namespace

// Lanes write the two atomics while the main thread reads them. The rest is constant and needs no
// lock.
struct Downloader::File {
    const BundleRecord bundle;
    const std::string name;
    const Addresses addresses;
    std::atomic<int64_t> bytesOnDisk = 0;
    std::atomic<bool> isDone = false;
};

/// From one `Begin` or `Resume` to the next stop. Its lanes are threads that each take the next file until none is
/// left, so the transfer never waits for a frame.
struct Downloader::Run {
    const std::shared_ptr<const PackageStore> store;
    const DownloadLimits limits;
    const std::vector<std::shared_ptr<File>> files;
    std::stop_source stop;
    std::atomic<size_t> next = 0;
    std::atomic<const File*> failed = nullptr;
    int lanesLeft = 0;  ///< Main thread only.

    void Lane(std::stop_token token) {
        // The increment hands each index to one lane only. A lane ends when it draws an index past
        // the last file.
        for (size_t index; !token.stop_requested() && (index = next++) < files.size();) Fetch(*files[index], token);
    }

    /// The time limit is the file's, over all its attempts: a server that takes the request and never answers would
    /// otherwise hold the download for the limit once for each retry.
    void Fetch(File& file, std::stop_token token) {
        using Seconds = std::chrono::duration<float>;
        const auto deadline = std::chrono::steady_clock::now() + Seconds(limits.timeLimit);
        const auto secondsLeft = [&] { return Seconds(deadline - std::chrono::steady_clock::now()).count(); };
        const bool isLimited = limits.timeLimit > 0;
        // A resumed run goes through all files again, including those an earlier run had finished.
        file.isDone = false;
        for (int64_t attempt = 0; !token.stop_requested(); WaitBeforeAttempt(++attempt, token)) {
            try {
                if (isLimited && secondsLeft() <= 0) throw IoError("The time limit ran out");
                // Even attempts use the first address and odd ones the second. Each gets just the
                // time that is left of the file's limit.
                FetchBundle(store->Cache(), file.bundle, file.addresses[attempt % 2], isLimited ? secondsLeft() : 0,
                            token, [&](int64_t bytes) { file.bytesOnDisk = bytes; });
                file.isDone = true;
                return;
            } catch (const std::exception&) {
                // With 2 retries there are up to three attempts, 0 to 2. `continue` still passes
                // through the wait in the loop's head.
                if (attempt < limits.retries && (!isLimited || secondsLeft() > 0)) continue;
                // Only the first failure is told, so that its file and its reason belong together.
                if (const File* none = nullptr; failed.compare_exchange_strong(none, &file)) throw;
                // Another file failed first. This lane ends quietly, and `failed` keeps the run
                // from counting as a success.
                return;
            }
        }
    }
};

Downloader::Downloader(std::shared_ptr<const PackageStore> packageStore, const std::vector<BundleRecord>& wanted,
                       DownloadLimits limits, std::stop_token packageGone)
    : store(std::move(packageStore)), limits(limits), packageGone(std::move(packageGone)) {
    for (const BundleRecord& bundle : wanted) {
        if (store->NeedsDownload(bundle)) Add(bundle);
    }
}

Downloader::~Downloader() = default;

void Downloader::Add(const BundleRecord& bundle) {
    // Bundles with the same digest have the same content, so they are fetched and counted in the
    // total once.
    if (std::ranges::any_of(files, [&](const auto& file) { return file->bundle.digest == bundle.digest; })) return;
    const std::string name = PackageFiles::BundleName(store->PackageName(), bundle);
    files.push_back(std::make_shared<File>(bundle, name, store->AddressesOf(name)));
    totalBytes += bundle.size;
}

void Downloader::Combine(const Ref<Downloader>& other) {
    if (state != State::Idle) throw StateError("A downloader that has begun cannot take on more files");
    if (other->store->PackageName() != store->PackageName()) {
        throw ArgumentError("Downloaders of different packages cannot be combined");
    }
    // Goes through `Add`, so files that both have are not doubled.
    for (const auto& file : other->files) Add(file->bundle);
}

int Downloader::CurrentCount() const {
    return static_cast<int>(std::ranges::count_if(files, [](const auto& file) { return file->isDone.load(); }));
}

int64_t Downloader::CurrentBytes() const {
    return std::accumulate(files.begin(), files.end(), int64_t{0},
                           [](int64_t sum, const auto& file) { return sum + file->bytesOnDisk; });
}

float Downloader::Progress() const {
    // With nothing to download the division would be 0 by 0, so the operation's own progress is
    // used.
    return totalBytes == 0 ? Operation::Progress()
                           : static_cast<float>(CurrentBytes()) / static_cast<float>(totalBytes);
}

void Downloader::Begin() {
    if (state != State::Idle) return;
    Reopen();
    // No byte count is negative, so the first report goes out even at 0 bytes.
    reportedBytes = -1;
    StartRun();
    // Comes after the start, because a token that is already stopped calls back at once, and there
    // must be a run to cancel.
    cancelWithPackage.emplace(packageGone, [this] { Cancel(); });
}

void Downloader::Pause() {
    if (state != State::Running) return;
    StopRun();
    // Set after `StopRun`, which leaves the state idle.
    state = State::Paused;
}

void Downloader::Resume() {
    if (state == State::Paused) StartRun();
}

void Downloader::Cancel() {
    StopRun();
    Fail("The download was cancelled");
}

void Downloader::StartRun() {
    state = State::Running;
    run = std::make_shared<Run>(store, limits, files);
    // With 10 allowed and 3 files there are 3 lanes. Without files there is still one, since the
    // end of the last lane is what completes the download.
    run->lanesLeft = std::max(1, std::min({limits.parallel, TotalCount(), kMostLanes}));
    for (int lane = 0; lane < run->lanesLeft; ++lane) {
        // The callback holds a reference, so the downloader lives at least until its lanes have
        // ended.
        StartWorker(run->stop, std::bind_front(&Run::Lane, run), [self = Ref(this), run = run](const auto& failure) {
            if (self->run == run) self->LaneEnded(failure);
        });
    }
    WatchProgress();
}

void Downloader::StopRun() {
    state = State::Idle;
    // The run is taken away before the stop is requested, so whatever its lanes still report is
    // ignored. They are not waited for.
    if (const auto stopped = std::exchange(run, nullptr)) stopped->stop.request_stop();
}

void Downloader::WatchProgress() {
    MainThread::Post([self = Ref(this), run = run] {
        if (self->run != run) return;
        // Posted before reporting, since the handler may pause and resume. Posted afterwards it
        // would watch the new run, which has a watcher already.
        self->WatchProgress();
        self->ReportProgress();
    });
}

void Downloader::ReportProgress() {
    const int count = CurrentCount();
    const int64_t bytes = CurrentBytes();
    // Stays silent while the bytes have not moved.
    if (!onProgress || totalBytes == 0 || std::exchange(reportedBytes, bytes) == bytes) return;
    Guard("a download's progress", [&] { onProgress(TotalCount(), count, totalBytes, bytes); });
}

void Downloader::LaneEnded(const std::optional<std::string>& failure) {
    if (failure) {
        // Never null here, as a lane throws only after its file was stored in `failed`.
        const std::string fileName = run->failed.load()->name;
        StopRun();
        Fail(fileName + ": " + *failure);
        if (onError) Guard("a download's error", [&] { onError(fileName, *failure); });
        if (onFinish) onFinish(false);
    } else if (--run->lanesLeft == 0 && !run->failed && !run->stop.stop_requested()) {
        StopRun();
        // Forces a last report, even if the final bytes were already told.
        reportedBytes = -1;
        ReportProgress();
        Succeed();
        // The handler of that last report may have cancelled the download, so success is told only
        // if it holds.
        if (onFinish && Succeeded()) onFinish(true);
    }
}

}  // namespace Platform
