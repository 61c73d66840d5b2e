/*
 * Fetches pictures and text files for views, and forces layouts to be computed at once. Picture
 * requests go through the downloader port, which `OnUpdate` steps, and each wrapped callback
 * carries the image or the address along until the picture comes. Text files are looked up in the
 * download folder first, and only a miss or a forced call starts the `Download` routine.
 */
#include "framework/core/request_utils.h"

#include "framework/core/util.h"
#include "framework/ports.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/http/http.h"
#include "platform/render/sprite.h"
#include "platform/storage/deployment.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/size_fitter.h"

namespace VelKit {

using namespace Platform;

namespace {

void ShowIn(const Ref<Image>& image, const Ref<Texture>& texture, bool useOwnSize) {
    if (!image || !texture) return;
    image->SetSprite(Make<Sprite>(texture));
    image->SetPreserveAspect(true);
    // Comes after `SetSprite`, since the native size is that of the sprite the image holds.
    if (useOwnSize) image->SetNativeSize();
}

// Takes its texts and callback by value, because the routine outlives the call that starts it and
// references could dangle while it waits.
Routine Download(std::string url, std::string path, Delegate<void(const std::string&)> downloadEnd) {
    constexpr float kTimeLimit = 30;
    const auto transfer = HttpClient::Start(HttpRequest::Get(url, kTimeLimit));
    co_await transfer;

    const HttpResponse& response = transfer->Response();
    if (!response.Succeeded()) {
        Log::Info("webRequest Error:" + response.error);
    } else if (downloadEnd) {
        downloadEnd(response.Text());
    } else {
        Files::Write(path, response.body);
    }
}

}  // namespace

std::string RequestUtils::DeployedContentBase() { return Deployment::Text("content.host", "") + "/zentil/"; }

void RequestUtils::OnUpdate() { FrameworkPorts::Get().downloads.updateImages(); }

void RequestUtils::SetAsyncImage(const std::string& url, const Ref<Image>& image, bool bUsePngSize, LoadEnd callback) {
    SetAsyncImage1(url, image, bUsePngSize, [=](const Ref<Texture>& texture, const std::string&) {
        ShowIn(image, texture, bUsePngSize);
        // Runs even when there is no image to show the picture in, since `ShowIn` then just
        // returns.
        if (callback) callback(texture);
    });
}

void RequestUtils::SetAsyncImage1(const std::string& url, const Ref<Image>&, bool, LoadEnd1 callback) {
    if (url.empty()) return;
    FrameworkPorts::Get().downloads.downloadTexture(url, [=](const Ref<Texture>& texture, const std::string&) {
        if (callback) callback(texture, url);
    });
}

void RequestUtils::DownloadJsonFile(const std::string& url, const std::string& downlFileName,
                                    Delegate<void(const std::string&)> downloadEnd, bool forceDownload) {
    const auto cached = GetConfigStr(downlFileName);
    if (!cached || forceDownload) {
        StartRoutine(Download(url, PathOf(downlFileName), std::move(downloadEnd)));
    } else if (downloadEnd) {
        downloadEnd(*cached);
    }
}

std::optional<std::string> RequestUtils::GetConfigStr(const std::string& downlFileName) const {
    // An empty file gives an empty text, which still counts as cached; only a missing file gives
    // none.
    return isDownFileExit(downlFileName) ? std::optional(Files::ReadText(PathOf(downlFileName))) : std::nullopt;
}

bool RequestUtils::isDownFileExit(const std::string& downFileName) const { return Files::Exists(PathOf(downFileName)); }

std::string RequestUtils::DownPath() const { return Util::CDNDownPath(); }

std::string RequestUtils::PathOf(const std::string& fileName) const { return Files::JoinInside(DownPath(), fileName); }

int64_t RequestUtils::GetTimeStamp(bool bflag) const {
    // Rounds to the nearest second instead of cutting off: 1700000001600 ms gives 1700000002, so
    // the result can be half a second ahead.
    return bflag ? RoundToInt<int64_t>(static_cast<double>(Util::GetTime()) / 1000) : Util::GetTime();
}

void RequestUtils::ReBuildLayout(const Ref<SceneObject>& trans) const {
    for (const Ref<SceneObject>& child : trans->Children()) {
        // Children without a rectangle are skipped, and the node itself is not laid out.
        if (const auto rect = child->GetComponent<RectTransform>()) Layout::RebuildNow(rect);
    }
}

Vec2 RequestUtils::GetContentSizeFitterPreferredSize(const Ref<RectTransform>& rect,
                                                     const Ref<SizeFitter>& contentSizeFitter) const {
    // Must come before the measuring, so that the sizes reflect the present content.
    Layout::RebuildNow(rect);
    const auto along = [&](Axis axis, FitMode mode) {
        const LayoutSizes sizes = Layout::Measure(rect, axis);
        // Every mode other than `MinSize` gives the preferred size.
        return mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    };
    return {along(kHorizontal, contentSizeFitter->HorizontalFit()), along(kVertical, contentSizeFitter->VerticalFit())};
}

}  // namespace VelKit
