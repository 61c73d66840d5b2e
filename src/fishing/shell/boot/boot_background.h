#pragma once

#include "fishing/vocabulary.h"
#include "platform/render/texture.h"

namespace Fish {

/// A picture for the boot screens that the server can change without a new package. It lies at the deployment's
/// "fishing.bootBackgroundUrl", and a copy in the packages' cache.
struct BootBackground {
    /// The setting that holds the copy's "Last-Modified".
    static constexpr char BG_VERSION_KEY[] = "BG_VERSION_KEY";

    /// Empty until a copy has been loaded. The rules know it by this spelling.
    static Ref<Platform::PixelTexture>& BackageGround();

    static std::string GetCacheBackgroundFilePath();
    /// A copy that is damaged is logged, and the next refresh replaces it.
    static void LoadBackground();
    /// Refreshes the copy, but not the loaded picture. A failure is a warning.
    static Platform::Routine DownloadBackground();
};

}  // namespace Fish
