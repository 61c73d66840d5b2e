#pragma once

#include <optional>
#include <string>

#include "framework/core/component_singleton.h"

namespace Platform {
class Image;
class RectTransform;
class SizeFitter;
class Texture;
}  // namespace Platform

namespace VelKit {

/// Remote pictures and small remote JSON files for hall views. It steps the image downloader while it exists.
class RequestUtils : public ComponentSingleton<RequestUtils> {
public:
    using LoadEnd = Delegate<void(const Ref<Platform::Texture>&)>;
    using LoadEnd1 = Delegate<void(const Ref<Platform::Texture>&, const std::string& url)>;

    void OnUpdate() override;

    /// Shows the picture in the image when it arrives. An empty address or a failure never calls back.
    void SetAsyncImage(const std::string& url, const Ref<Platform::Image>& image, bool bUsePngSize = false,
                       LoadEnd callback = {});
    /// Only hands the picture to the callback; the image and the flag are not used.
    void SetAsyncImage1(const std::string& url, const Ref<Platform::Image>& image, bool bUsePngSize, LoadEnd1 callback);
    /// The downloader minds its own cache.
    void CleanCacheImage() {}

    /// Answers from the cached file, unless there is none or the download is forced. A download goes to the callback,
    /// or into the file when there is no callback. A failure is only logged.
    void DownloadJsonFile(const std::string& url, const std::string& downlFileName,
                          Delegate<void(const std::string&)> downloadEnd = {}, bool forceDownload = false);
    /// These, like the one above, throw for a name that leads out of the download folder.
    std::optional<std::string> GetConfigStr(const std::string& downlFileName) const;
    bool isDownFileExit(const std::string& downFileName) const;
    std::string DownPath() const;

    /// Since 1970, in seconds when `bflag` is set and otherwise in milliseconds.
    int64_t GetTimeStamp(bool bflag = true) const;

    /// Lays out each child of the node now.
    void ReBuildLayout(const Ref<SceneObject>& trans) const;
    /// Lays the rectangle out now, and gives the size that the fitter would choose.
    Platform::Vec2 GetContentSizeFitterPreferredSize(const Ref<Platform::RectTransform>& rect,
                                                     const Ref<Platform::SizeFitter>& contentSizeFitter) const;

    /// The content server's base address, for scripts: the deployment's "content.host" and "/zentil/".
    std::string cdnurl = DeployedContentBase();

private:
    static std::string DeployedContentBase();
    std::string PathOf(const std::string& fileName) const;
};

}  // namespace VelKit
