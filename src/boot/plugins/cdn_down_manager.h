#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// One file on its way to the download folder. It tells the scripts "CDNRES_PROGRESS" and "CDNRES_Finish".
class CDNDownloader : public Platform::Object {
public:
    enum class State : int32_t { Created, Downloading, Ended };

    explicit CDNDownloader(std::string url) : cdnurl(std::move(url)) {}

    State Status() const { return m_status; }
    void StartDown();

private:
    void OnProgress(const std::string& fileName, float percent);
    void OnFinish(const std::string& fileName, bool isSuccess);

    std::string cdnurl;
    State m_status = State::Created;
};

/// Single files that scripts fetch from the content server. Each is kept under the last segment of its address.
class CDNDownManager : public VelKit::Singleton<CDNDownManager> {
public:
    /// True when the file is there already. Otherwise its download is now under way.
    bool DownloadRes(const std::string& url);
    bool IsExitFile(const std::string& url) const;
    std::string GetDwFilePath(const std::string& filename) const;
    void RemoveCDNDic(const std::string& url) { cdnLoaderDic.erase(url); }

private:
    std::map<std::string, Ref<CDNDownloader>> cdnLoaderDic;  ///< Those that have not ended, by address.
};

}  // namespace Halmora
