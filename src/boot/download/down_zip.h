#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "net/vocabulary.h"
#include "platform/scene/component.h"

namespace Halmora::Downloader {

/// One file to fetch. Its type says how it is finished:
///
///     "zip"   extracted into the folder        "ab"    checked against `md5`, then moved into the folder
///     "res"   moved into the folder            "text"  the same, but the folder must exist
///     "apk"   left at its temporary path
struct DownloadUnit {
    std::string downUrl;
    std::string savePath;
    std::string downType = "zip";
    std::string md5 = "Node";  ///< Lower-case.
};

/// What follows the last "/" of an address.
std::string FileNameOf(std::string_view url);

/// One download, on a thread and a persistent object of its own. It goes on from what an earlier one left in the
/// temporary folder. Downloads of one file name share those files, so each waits for the one before it.
class DownZip : public Platform::Component {
public:
    using ProgressCallback = Delegate<void(const std::string& fileName, float progress)>;
    /// A success gives the temporary file's path, and a failure the file's name.
    using FinishCallback = Delegate<void(const std::string& path, bool succeeded)>;

    /// Returns at once. On the main thread, `OnProgress` then runs in every frame, and `OnFinish` once, unless the
    /// component is destroyed first. Throws `ArgumentError` for an unknown type.
    static Ref<DownZip> Sync(DownloadUnit downUnit, ProgressCallback OnProgress, FinishCallback OnFinish);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    enum class Status { Waiting, Running, Succeeded, Failed };

    void StartIfFree();
    void Release();

    DownloadUnit unit;
    std::string fileName;
    std::string tempPath;
    ProgressCallback onProgress;
    FinishCallback onFinish;
    std::atomic<float> m_progress = 0;
    std::atomic<Status> status = Status::Waiting;
    std::jthread m_thread;  ///< Joinable while this download holds its file name.
};

}  // namespace Halmora::Downloader
