#include "boot/download/down_zip.h"

#include <set>

#include "boot/download/file_transfer.h"
#include "framework/core/util.h"
#include "platform/core/lasting.h"
#include "platform/scene/destruction.h"
#include "platform/scene/scene_object.h"

namespace Halmora::Downloader {

using namespace Platform;

namespace {

constexpr std::string_view kTypes[] = {"zip", "ab", "text", "res", "apk"};

/// The names whose temporary files a thread is working on. Main thread only.
std::set<std::string>& BusyNames() {
    static Lasting<std::set<std::string>> names;
    return *names;
}

bool NamesAFile(std::string_view name) { return !name.empty() && name != "." && name != ".."; }

}  // namespace

std::string FileNameOf(std::string_view url) { return std::string(url.substr(url.rfind('/') + 1)); }

Ref<DownZip> DownZip::Sync(DownloadUnit downUnit, ProgressCallback OnProgress, FinishCallback OnFinish) {
    if (std::ranges::count(kTypes, downUnit.downType) == 0) {
        throw ArgumentError("There is no download type \"{}\"", downUnit.downType);
    }
    const auto node = SceneObject::Create("DownZip");
    node->MakePersistent();
    auto download = node->AddComponent<DownZip>();
    download->fileName = FileNameOf(downUnit.downUrl);
    download->tempPath = VelKit::Util::DownTempPath() + "/" + download->fileName;
    download->unit = std::move(downUnit);
    download->onProgress = std::move(OnProgress);
    download->onFinish = std::move(OnFinish);

    if (!NamesAFile(download->fileName)) download->status = Status::Failed;
    download->StartIfFree();
    return download;
}

void DownZip::StartIfFree() {
    if (status != Status::Waiting || !BusyNames().insert(fileName).second) return;
    status = Status::Running;
    m_thread = std::jthread([this](const std::stop_token& stop) {
        status = FileTransfer(unit, tempPath, m_progress).Run(stop) ? Status::Succeeded : Status::Failed;
    });
}

void DownZip::OnUpdate() {
    StartIfFree();
    const Status now = status;
    if (now == Status::Running && onProgress) onProgress(fileName, m_progress);
    if (now == Status::Waiting || now == Status::Running) return;

    Release();
    Destroy(Node());
    const bool succeeded = now == Status::Succeeded;
    if (const FinishCallback report = std::exchange(onFinish, nullptr))
        report(succeeded ? tempPath : fileName, succeeded);
}

void DownZip::OnDestroy() {
    Release();
    onProgress = nullptr;
    onFinish = nullptr;
}

void DownZip::Release() {
    if (!m_thread.joinable()) return;
    m_thread.request_stop();
    m_thread.join();
    BusyNames().erase(fileName);
}

}  // namespace Halmora::Downloader
