#include "boot/download/download_reports.h"

namespace Halmora {

void BeginReporting(const Ref<Platform::Downloader>& downloader, Delegate<void(float)> onProgress,
                    Delegate<void(bool)> onFinish) {
    downloader->onProgress = [onProgress](int, int, int64_t totalBytes, int64_t currentBytes) {
        if (onProgress && totalBytes > 0) onProgress(static_cast<float>(currentBytes) / static_cast<float>(totalBytes));
    };
    downloader->onFinish = std::move(onFinish);
    downloader->Begin();
}

}  // namespace Halmora
