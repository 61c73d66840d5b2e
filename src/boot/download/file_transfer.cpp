#include "boot/download/file_transfer.h"

#include "boot/download/file_utils.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/http/http.h"
#include "platform/storage/zip_archive.h"

namespace Halmora::Downloader {

using namespace Platform;

namespace {

constexpr float kConnectSeconds = 3;
constexpr float kStallSeconds = 1;
constexpr int kRangeNotSatisfiable = 416;
constexpr float kBeforeFinishing = 0.99f;
constexpr int kFullBudget = 20;

/// The retries that are left to all downloads together, so that a dead network ends them all soon.
std::atomic<int> MaxTryTime = kFullBudget;

/// The size of the file of which a 206 brings a range. A server may end that range before the file ends.
std::optional<uint64_t> WholeSize(const HttpResponse& head) {
    const std::string range = head.Header("Content-Range").value_or("");
    return TryParse<uint64_t>(range.substr(range.rfind('/') + 1));
}

}  // namespace

bool FileTransfer::Run(const std::stop_token& stop) {
    for (;;) {
        try {
            if (!Files::Exists(tempPath)) Fetch(stop);
            if (unit.downType == "zip") return UnZipFile();
            Install();
            return true;
        } catch (const std::exception& error) {
            if (stop.stop_requested()) return false;
            if (MaxTryTime-- <= 0) {
                Log::Warning("The download of {} has failed: {}", UrlForLog(unit.downUrl), error.what());
                return false;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void FileTransfer::Fetch(const std::stop_token& stop) {
    written = Files::Exists(partialPath) ? Files::Size(partialPath) : 0;

    HttpRequest request = HttpRequest::Get(unit.downUrl);
    request.rangeStart = written;
    request.connectLimit = kConnectSeconds;
    request.stallLimit = kStallSeconds;
    request.onHead = [this](const HttpResponse& head) { OpenPartial(head); };
    request.onData = [this](ByteSpan piece) { Append(piece); };
    const HttpResponse response = HttpClient::Fetch(std::move(request), stop);
    partial.reset();

    if (response.status == kRangeNotSatisfiable) Files::Delete(partialPath);
    if (!response.Succeeded()) throw IoError(response.error);
    if (written < total) throw IoError("The server sends only a piece of the rest");
    Files::Move(partialPath, tempPath);
}

void FileTransfer::OpenPartial(const HttpResponse& head) {
    const std::optional<uint64_t> length = head.ContentLength();
    if (!length) throw IoError("The server gives no length");

    const std::optional<uint64_t> start = head.RangeStart();
    if (start != 0u && start != written) {
        Files::Delete(partialPath);
        throw IoError("The server sends another range than was asked for");
    }
    written = *start;
    total = WholeSize(head).value_or(written + *length);
    partial.emplace(partialPath, written == 0 ? File::Mode::Replace : File::Mode::Append);
}

void FileTransfer::Append(ByteSpan piece) {
    partial->Write(piece);
    written += piece.size();
    progress = std::min(static_cast<float>(written) / static_cast<float>(total), kBeforeFinishing);

    // Only headway earns retries. The same bytes again, which never match or always break off, must come to an end.
    if (written > furthest) {
        furthest = written;
        MaxTryTime = kFullBudget;
    }
}

bool FileTransfer::UnZipFile() {
    progress = kBeforeFinishing;
    bool isExtracted = false;
    try {
        ZipArchive(tempPath).ExtractTo(unit.savePath);
        isExtracted = true;
        progress = 1;
    } catch (const Error& error) {
        Log::Warning("A downloaded archive does not extract: {}", error.what());
    }
    Files::Delete(tempPath);
    return isExtracted;
}

void FileTransfer::Install() {
    if (unit.downType == "apk") return;
    if (unit.downType == "text" && !Files::FolderExists(unit.savePath)) throw IoError("{} is missing", unit.savePath);
    if (unit.downType == "ab") {
        progress = 1;
        if (FileUtils::GetMD5HashFromFile(tempPath) != unit.md5) {
            Files::Delete(tempPath);
            throw FormatError("Its digest does not match");
        }
    }
    Files::Move(tempPath, Path(unit.savePath) / Path(tempPath).filename());
}

}  // namespace Halmora::Downloader
