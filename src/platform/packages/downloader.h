#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/core/operation.h"
#include "platform/packages/manifest.h"

namespace Platform {

class PackageStore;

struct DownloadLimits {
    int parallel = 10;     ///< Files at a time.
    int retries = 3;       ///< For each file. They alternate between the fallback address and the main one.
    float timeLimit = 60;  ///< Seconds, for each file over all its attempts; 0 for none.
};

/// Brings bundles into the cache. It covers those that were missing when it was made, and knows its totals from then.
///
/// Threads of its own transfer and check the files; every callback runs on the main thread, in a later frame than
/// `Begin`. While it runs it keeps itself alive. The first file that runs out of retries fails the whole download.
/// Whatever ends it, the bytes received stay on disk, and the next attempt goes on from them.
class Downloader : public Operation {
public:
    /// For `Package`. It is cancelled when `packageGone` signals.
    Downloader(std::shared_ptr<const PackageStore> store, const std::vector<BundleRecord>& wanted,
               DownloadLimits limits, std::stop_token packageGone);
    ~Downloader() override;

    /// In each frame that brings new bytes, and with the totals before it succeeds.
    Delegate<void(int totalCount, int currentCount, int64_t totalBytes, int64_t currentBytes)> onProgress;
    /// The file that failed the download; before `onFinish`.
    Delegate<void(const std::string& fileName, const std::string& error)> onError;
    Delegate<void(bool succeeded)> onFinish;

    int TotalCount() const { return static_cast<int>(files.size()); }
    int64_t TotalBytes() const { return totalBytes; }
    int CurrentCount() const;
    int64_t CurrentBytes() const;
    float Progress() const override;

    /// Takes on the other's files, each once. Throws unless both are of one package and this one has not begun.
    void Combine(const Ref<Downloader>& other);

    /// Starts, or starts again after it has ended. Does nothing while it is running or paused.
    void Begin();
    void Pause();
    void Resume();
    /// Fails the operation, and calls none of the three callbacks. Does nothing once it has ended.
    void Cancel();

private:
    struct File;
    struct Run;
    enum class State { Idle, Running, Paused };

    void Add(const BundleRecord& bundle);
    void StartRun();
    void StopRun();
    void LaneEnded(const std::optional<std::string>& failure);
    void WatchProgress();
    void ReportProgress();

    std::shared_ptr<const PackageStore> store;
    DownloadLimits limits;
    std::vector<std::shared_ptr<File>> files;
    int64_t totalBytes = 0;
    int64_t reportedBytes = -1;
    State state = State::Idle;
    std::shared_ptr<Run> run;  ///< Set while it is running.
    std::stop_token packageGone;
    std::optional<std::stop_callback<std::function<void()>>> cancelWithPackage;
};

}  // namespace Platform
