#include "boot/update/download_nodes.h"

#include "boot/plugins/common_sdk.h"
#include "boot/update/start_game_node.h"
#include "framework/core/logging.h"
#include "framework/events/notification.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void MJFsmCreateDownloader::Begin() {
    if (!CheckMobileStorageSpaceEnough(GetNeedDownloadTotalSize())) {
        return Notification::Trigger(FlowEvents::kLowStorageSpace);
    }
    const auto downloader = MJUpManager::HallPackage()->CreateTagDownloader({"base", "lua", "table"});
    Flow().AutoDownloader = downloader;
    VAZizev::Log("{0} files, {1} bytes, are to be downloaded", downloader->TotalCount(), downloader->TotalBytes());

    if (downloader->TotalCount() == 0) return GoTo<MJFsmResourceDone>();
    Notification::Trigger(FlowEvents::kFoundUpdateFiles, {downloader->TotalBytes()});
}

// Of the whole package: what the scripts fetch later needs room too.
int64_t MJFsmCreateDownloader::GetNeedDownloadTotalSize() {
    return MJUpManager::HallPackage()->CreateDownloader()->TotalBytes();
}

bool MJFsmCreateDownloader::CheckMobileStorageSpaceEnough(int64_t totalDownloadSize) {
    return totalDownloadSize == 0 || CommonSDK::HasRoomFor(totalDownloadSize);
}

void MJFsmDownloadWebFiles::Begin() {
    downloader = Flow().AutoDownloader;
    downloader->onProgress = [](int, int, int64_t totalBytes, int64_t currentBytes) {
        Notification::Trigger(FlowEvents::kDownloadProgress, {currentBytes, totalBytes});
    };
    downloader->onFinish = [](bool succeeded) {
        if (!succeeded) Notification::Trigger(FlowEvents::kWebFileDownloadFailed);
    };
    Start(Download());
}

Routine MJFsmDownloadWebFiles::Download() {
    downloader->Begin();
    co_await downloader;
    if (downloader->Succeeded()) GoTo<MJFsmResourceDone>();
}

void MJFsmDownloadWebFiles::OnExit() {
    FlowNode::OnExit();
    if (const auto left = std::exchange(downloader, nullptr)) left->Cancel();
}

void MJFsmResourceDone::Begin() { GoTo<MJFsmClearUnusedFiles>(); }

void MJFsmClearUnusedFiles::Begin() {
    if (Flow().OpenClearUnused && Flow().IsDown) MJUpManager::HallPackage()->ClearUnusedCacheFilesAsync();
    GoTo<MJFsmStartGame>();
}

}  // namespace Halmora
