#include "boot/download/down_load_util_new.h"

#include "framework/core/util.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/http/http.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr float kRequestSeconds = 60;

/// FNV-1a. Later runs find the cache files by it, so it must never change.
int32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261;
    for (uint8_t byte : AsBytes(text)) hash = (hash ^ byte) * 16777619;
    return static_cast<int32_t>(hash);
}

Ref<Texture> Decode(ByteSpan file) {
    auto texture = Make<PixelTexture>();
    texture->Load(file);
    return texture;
}

void ReportFailure(const std::string& url, std::string_view message) {
    Log::Error("DownUrlUtilsNew Error!! {} msg: {}", UrlForLog(url), message);
}

}  // namespace

void DownLoadUtilNew::Init() { Files::CreateFolder(DownPath()); }

std::string DownLoadUtilNew::DownPath() const { return Util::CDNDownPath(); }

std::string DownLoadUtilNew::CachePathOf(Text url) const { return GetDwFilePath(ToText(StableHash(url))); }

void DownLoadUtilNew::DownloadTexture(Text url, TextureCallback callBack) {
    if (const Ref<Texture> cached = ValueOr(m_cacheDownload, url)) {
        if (callBack) callBack(cached, url);
        return;
    }
    auto& waiting = m_texCallBack[url];
    if (!waiting.Contains(callBack)) waiting += std::move(callBack);
    if (m_curDownloadTask.insert(url).second) castTask(url);
}

void DownLoadUtilNew::RemoveTexTask(Text url, const TextureCallback& callBack) {
    auto& waiting = Instance()->m_texCallBack[url];
    waiting -= callBack;
    if (!waiting) RemoveTexTask(url);
}

void DownLoadUtilNew::RemoveTexTask(Text url) { Instance()->m_texCallBack.erase(url); }

void DownLoadUtilNew::castTask(Text url) {
    if (Files::Exists(CachePathOf(url))) {
        downOver.push_back({url});
    } else {
        downLoadByUrl(url);
    }
}

void DownLoadUtilNew::downLoadByUrl(Text url) {
    HttpClient::Start(HttpRequest::Get(url, kRequestSeconds), [self = Ref(this), url](const HttpResponse& response) {
        if (response.Succeeded()) return self->downOver.push_back({url, response.body});
        RemoveTexTask(url);
        ReportFailure(url, response.error);
    });
}

void DownLoadUtilNew::Update() {
    if (downOver.empty()) return;
    const Arrival arrival = std::move(downOver.front());
    downOver.pop_front();
    if (arrival.downloaded) {
        TakeDownload(arrival.url, *arrival.downloaded);
    } else {
        loadFromLocal(arrival.url);
    }
}

void DownLoadUtilNew::TakeDownload(Text url, const Bytes& bytes) {
    try {
        const Ref<Texture> texture = Decode(bytes);
        Files::Write(CachePathOf(url), bytes);
        handleDownload(url, texture);
    } catch (const Error& error) {
        RemoveTexTask(url);
        ReportFailure(url, error.what());
    }
}

void DownLoadUtilNew::loadFromLocal(Text url) {
    try {
        handleDownload(url, Decode(Files::Read(CachePathOf(url))));
    } catch (const Error& error) {
        // The next request fetches it afresh.
        RemoveTexTask(url);
        m_curDownloadTask.erase(url);
        Log::Error("DownUrlUtilsNew.loadFromLocal error! {}", error.what());
        Files::Delete(CachePathOf(url));
    }
}

void DownLoadUtilNew::handleDownload(Text url, const Ref<Texture>& texture) {
    std::erase_if(m_cacheDownload, [](const auto& entry) { return entry.second->HandleCount() == 1; });
    m_cacheDownload[url] = texture;
    m_curDownloadTask.erase(url);
    if (const auto waiting = m_texCallBack.extract(url))
        waiting.mapped().CallGuarded("delivering a picture", texture, url);
}

}  // namespace Halmora
