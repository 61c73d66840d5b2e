#pragma once

#include <atomic>
#include <optional>
#include <stop_token>
#include <string>

#include "boot/download/down_zip.h"
#include "platform/http/http_message.h"
#include "platform/storage/file.h"

namespace Halmora::Downloader {

/// The part of a download that runs on its thread: fetching with retries, then finishing the file by its type.
///
/// Bytes gather in the temporary path with ".temp" appended, which is renamed once they are complete.
class FileTransfer {
public:
    FileTransfer(DownloadUnit unit, std::string tempPath, std::atomic<float>& progress)
        : unit(std::move(unit)),
          tempPath(std::move(tempPath)),
          partialPath(this->tempPath + ".temp"),
          progress(progress) {}

    /// Blocks, and tells whether the file was finished. A stop ends it at once, and leaves the bytes for the next.
    bool Run(const std::stop_token& stop);

private:
    void Fetch(const std::stop_token& stop);
    void OpenPartial(const Platform::HttpResponse& head);
    void Append(Platform::ByteSpan piece);
    bool UnZipFile();
    void Install();

    const DownloadUnit unit;
    const std::string tempPath;
    const std::string partialPath;
    std::atomic<float>& progress;

    std::optional<Platform::File> partial;
    uint64_t written = 0;
    uint64_t total = 0;
    uint64_t furthest = 0;  ///< The most that any attempt has had.
};

}  // namespace Halmora::Downloader
