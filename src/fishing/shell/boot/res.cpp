/*
 * Answers how much is still to be downloaded and whether it fits on the device, and starts
 * downloads on demand. The sizes come from downloaders that are created for the question and never
 * begun. `SyncGroups` is `SyncResources` without locations, which combines the tagged files and
 * the bundles into one downloader and hands it the caller's callbacks.
 */
#include "fishing/shell/boot/res.h"

#include <limits>

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/bi.h"
#include "fishing/shell/game.h"
#include "platform/core/text.h"
#include "platform/packages/packages.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr DownloadLimits kOnDemandLimits{.parallel = 5, .retries = std::numeric_limits<int>::max(), .timeLimit = 60};

Ref<Package> FishPackage() { return Packages::Find(Game::FishPackageName); }

}  // namespace

bool StorageSpace::CheckMobileStorageSpaceEnough(int64_t totalDownloadSize) {
    if (totalDownloadSize == 0) return true;
    const int64_t free = FrameworkHost::Sdk()->GetDeviceAvailableSpace();
    // A negative number means that the free space is unknown, and that must not block a download.
    if (free < 0) return true;

    Log::Info("Mobile free space = {} Download total bytes = {}", free, totalDownloadSize);
    // Exactly as much free space as needed is not enough: 500 bytes for a download of 500 is
    // reported as a lack.
    if (totalDownloadSize < free) return true;
    BI::Inst().ReportBi(BIEvents::SYSTEM_FREE_SPACE_LACK, {"FreeSpace", free, "NeedSpace", totalDownloadSize});
    return false;
}

// The package must already exist, since the result of `Find` is used unchecked.
int64_t Res::GetNeedDownloadTotalSize(std::string_view packageName) {
    return Packages::Find(packageName)->CreateDownloader()->TotalBytes();
}

int64_t Res::GetDownloadTotalSize(const Names& fileLocations, const Names& fileTags) {
    int64_t size = 0;
    if (!fileTags.empty()) size += FishPackage()->CreateTagDownloader(fileTags)->TotalBytes();
    if (!fileLocations.empty()) size += FishPackage()->CreateBundleDownloader(fileLocations)->TotalBytes();
    return size;
}

int32_t Res::SyncGroups(OnProgress onProgress, OnFinish onFinish, const Names& groupTags) {
    return SyncResources(std::move(onProgress), std::move(onFinish), groupTags, {});
}

int32_t Res::SyncResources(OnProgress onProgress, OnFinish onFinish, const Names& groupTags,
                           const Names& fileLocations) {
    const Ref<Downloader> downloader = FishPackage()->CreateTagDownloader(groupTags, kOnDemandLimits);
    downloader->Combine(FishPackage()->CreateBundleDownloader(fileLocations, kOnDemandLimits));
    if (downloader->TotalCount() == 0) {
        // This runs before the function returns, so the callback cannot rely on the returned size.
        if (onFinish) onFinish(true);
        return 0;
    }

    if (onProgress) {
        // Captures the callback by value, because the download goes on after this function has
        // returned.
        downloader->onProgress = [onProgress](int, int, int64_t totalBytes, int64_t currentBytes) {
            onProgress(static_cast<float>(currentBytes) / static_cast<float>(totalBytes));
        };
    }
    downloader->onFinish = std::move(onFinish);
    downloader->Begin();
    // The cast keeps the low 32 bits: 5368709120 bytes come back as 1073741824, and other sizes
    // can come back negative.
    return static_cast<int32_t>(downloader->TotalBytes());
}

std::string Res::GetTagString(const Names& tags) { return Join(tags, "-"); }

}  // namespace Fish
