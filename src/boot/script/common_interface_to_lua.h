#pragma once

#include <string>
#include <vector>

#include "framework/assets/mj_asset.h"
#include "net/vocabulary.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"

namespace Halmora {

/// The host facilities that scripts need and no other class offers. Here are the members that decide something, or
/// that host code uses too; those that only forward are rows of this folder's bindings. Main thread only.
class CommonInterfaceToLua {
public:
    using Text = const std::string&;
    using Names = const std::vector<std::string>&;
    using LoadCallback = Delegate<void(const Ref<Platform::Sprite>&)>;
    using LoadCallback2 = Delegate<void(const Ref<Platform::Texture>&)>;
    using HandleCallback = VelKit::MJAsset::LoadAssetInfoCompleteHandler;
    using ProgressCallback = Delegate<void(float fraction)>;
    using FinishCallback = Delegate<void(bool succeeded)>;

    /// "0" without a network, "1" on a local one, "4" otherwise.
    static std::string GetNetType();
    /// In megabytes.
    static std::string GetFreeDiskSpace();
    static void JumpStore(Text uri);

    /// A load that fails never calls back. An asset of the wrong kind arrives as an empty handle.
    static void getSpriteAtlas(Text tag, VelKit::MJAsset::AtlasHandler callback);
    static void LoadSprite(Text path, LoadCallback callback);
    /// Makes a sprite of the whole texture.
    static void LoadImageRes(Text path, LoadCallback callback);
    static void LoadAssetBundle(Text abpath, HandleCallback handler);
    /// What these three load is kept until all hall assets are released.
    static void LoadHallBg(Text path, LoadCallback2 callback);
    static void PreloadAssetBundle(Text abpath, HandleCallback handler);
    static void PreloadTemplate(Text abpath, Delegate<void(const Ref<SceneObject>&)> handler);

    static Ref<Platform::RenderTexture> CreateRenderTarget();

    /// How many files of the hall's package are still to be fetched for these bundles, or these tags.
    static int32_t GetDownCountBundle(Names bundles);
    static int32_t GetDownCountTags(Names tags);
    /// When nothing is missing, `OnFinish` runs inside the call.
    static void DownBundles(Names bundles, ProgressCallback OnProgress, FinishCallback OnFinish);
    static void DownTags(Names tags, ProgressCallback OnProgress, FinishCallback OnFinish);

    /// Deletes the unfinished downloads, and resets "LobbyLoaded".
    static void CleanFishData();

    /// Drops what the hall's fonts and servers cannot take: emoji and all else beyond the basic plane, private and
    /// unassigned characters, and dingbats.
    static std::string RegularReplace(std::string_view s);
};

}  // namespace Halmora
