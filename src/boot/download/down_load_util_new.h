#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "framework/core/singleton.h"
#include "net/vocabulary.h"
#include "platform/render/texture.h"

namespace Halmora {

/// Turns the addresses of remote pictures into textures, through a memory cache and a disk cache. An address is
/// fetched once however many ask for it, and one whose download has failed is not tried again in this run. Main thread
/// only.
class DownLoadUtilNew : public VelKit::Singleton<DownLoadUtilNew> {
public:
    using Text = const std::string&;
    using TextureCallback = Delegate<void(const Ref<Platform::Texture>&, Text url)>;

    /// Makes the cache folder.
    void Init();
    std::string DownPath() const;
    std::string GetDwFilePath(Text fileName) const { return DownPath() + fileName; }

    /// Calls back once: inside this call when the picture is in memory, and never when it cannot be had.
    void DownloadTexture(Text url, TextureCallback callBack);
    /// Withdraw one callback, or all. The download goes on.
    static void RemoveTexTask(Text url, const TextureCallback& callBack);
    static void RemoveTexTask(Text url);

    /// Once a frame: decodes and delivers at most one picture.
    void Update();

private:
    /// A picture that waits for its frame to be decoded in.
    struct Arrival {
        std::string url;
        std::optional<Platform::Bytes> downloaded;  ///< None: it lies in the disk cache.
    };

    std::string CachePathOf(Text url) const;
    void castTask(Text url);
    void downLoadByUrl(Text url);
    void TakeDownload(Text url, const Platform::Bytes& bytes);
    void loadFromLocal(Text url);
    void handleDownload(Text url, const Ref<Platform::Texture>& texture);

    std::deque<Arrival> downOver;
    /// A texture that nobody else holds stays only until the next picture is decoded.
    std::unordered_map<std::string, Ref<Platform::Texture>> m_cacheDownload;
    std::unordered_set<std::string> m_curDownloadTask;
    std::unordered_map<std::string, Platform::Chain<const Ref<Platform::Texture>&, Text>> m_texCallBack;
};

}  // namespace Halmora
