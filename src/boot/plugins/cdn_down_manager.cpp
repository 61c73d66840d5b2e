#include "boot/plugins/cdn_down_manager.h"

#include "boot/download/down_zip.h"
#include "boot/script/game_interface.h"
#include "framework/core/util.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void CDNDownloader::StartDown() {
    m_status = State::Downloading;
    Downloader::DownZip::Sync({.downUrl = cdnurl, .savePath = Util::CDNDownPath(), .downType = "res"},
                              {this, &CDNDownloader::OnProgress}, {this, &CDNDownloader::OnFinish});
}

void CDNDownloader::OnProgress(const std::string& fileName, float percent) {
    const JsonObject report{{"fileName", fileName}, {"percent", percent}};
    GameInterface::Instance()->DispatchEvent("CDNRES_PROGRESS", {WriteJson(report)});
}

void CDNDownloader::OnFinish(const std::string& fileName, bool isSuccess) {
    m_status = State::Ended;
    CDNDownManager::Instance()->RemoveCDNDic(cdnurl);
    const JsonObject report{{"fileName", fileName}, {"isSuccess", isSuccess}};
    GameInterface::Instance()->DispatchEvent("CDNRES_Finish", {WriteJson(report)});
}

bool CDNDownManager::DownloadRes(const std::string& url) {
    if (IsExitFile(url)) return true;
    Ref<CDNDownloader>& downloader = cdnLoaderDic[url];
    if (!downloader) downloader = Make<CDNDownloader>(url);
    if (downloader->Status() == CDNDownloader::State::Created) downloader->StartDown();
    return false;
}

bool CDNDownManager::IsExitFile(const std::string& url) const {
    return Files::Exists(GetDwFilePath(Downloader::FileNameOf(url)));
}

std::string CDNDownManager::GetDwFilePath(const std::string& filename) const { return Util::CDNDownPath() + filename; }

}  // namespace Halmora
