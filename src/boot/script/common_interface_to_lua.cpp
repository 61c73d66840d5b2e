/*
 * Carries out the scripts' requests for assets, downloads and device facts. Asset requests go to
 * the asset layer, with the script's callback wrapped where the types differ or a check is needed.
 * Downloads take two steps: a downloader is made for the named bundles or tags, and is then either
 * only counted or passed on to run with progress reports.
 */
#include "boot/script/common_interface_to_lua.h"

#include "boot/download/download_reports.h"
#include "boot/plugins/common_sdk.h"
#include "boot/plugins/plugin_event.h"
#include "framework/assets/atlas_manager.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "net/native/native_manager.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/storage/settings.h"
#include "platform/ui/text/unicode.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

// With nothing to fetch, the downloader is left alone and `onFinish` gets true at once, without a
// single progress call. Otherwise both callbacks move on to the reporting code.
void Fetch(const Ref<Platform::Downloader>& downloader, CommonInterfaceToLua::ProgressCallback onProgress,
           CommonInterfaceToLua::FinishCallback onFinish) {
    if (downloader->TotalCount() > 0) return BeginReporting(downloader, std::move(onProgress), std::move(onFinish));
    if (onFinish) onFinish(true);
}

}  // namespace

std::string CommonInterfaceToLua::GetNetType() {
    const Reachability reachability = Device::Current().reachability;
    return reachability == Reachability::None ? "0" : reachability == Reachability::LocalNetwork ? "1" : "4";
}

std::string CommonInterfaceToLua::GetFreeDiskSpace() { return CommonSDK::GetFreeDiskSpace(); }

void CommonInterfaceToLua::JumpStore(Text uri) { NativeManager::Instance()->JumpAppMarket(uri); }

void CommonInterfaceToLua::getSpriteAtlas(Text tag, MJAsset::AtlasHandler callback) {
    AtlasManager::Instance()->getSpriteAtlas(tag, callback);
}

void CommonInterfaceToLua::LoadSprite(Text path, LoadCallback callback) {
    MJAsset::LoadSprite(path, std::move(callback));
}

void CommonInterfaceToLua::LoadImageRes(Text path, LoadCallback callback) {
    MJAsset::LoadAssetObject(path, [callback](const MJAsset::Handle& handle) {
        // An asset of another kind gives an empty texture. The test below then passes on an empty
        // sprite instead of building one from nothing, so the script still gets its answer.
        const Ref<Texture> texture = handle->AssetAs<PixelTexture>();
        if (callback) callback(texture ? Make<Sprite>(texture) : Ref<Sprite>());
    });
}

void CommonInterfaceToLua::LoadAssetBundle(Text abpath, HandleCallback handler) {
    MJAsset::LoadAssetObject(abpath, std::move(handler));
}

void CommonInterfaceToLua::LoadHallBg(Text path, LoadCallback2 callback) {
    const auto loaded = [callback](const MJAsset::Handle& handle) {
        if (callback) callback(handle->AssetAs<PixelTexture>());
    };
    // The last argument asks for the asset to be kept, which `LoadImageRes` does not do.
    MJAsset::LoadAssetObject(path, loaded, true);
}

void CommonInterfaceToLua::PreloadAssetBundle(Text abpath, HandleCallback handler) {
    VAZizev::Log("预加载资源开始{0}", abpath);
    const auto loaded = [abpath, handler](const MJAsset::Handle& handle) {
        // Without a handler the load has still done its work of keeping the asset; only the
        // success message is skipped.
        if (!handler) return;
        VAZizev::Log("预加载资源成功{0}", abpath);
        handler(handle);
    };
    MJAsset::LoadAssetObject(abpath, loaded, true);
}

void CommonInterfaceToLua::PreloadTemplate(Text abpath, Delegate<void(const Ref<SceneObject>&)> handler) {
    VAZizev::Log("预加载资源开始{0}", abpath);
    const auto loaded = [abpath, handler](const Ref<SceneObject>& instance, const MJAsset::Handle&) {
        // Unlike `PreloadAssetBundle`, this also stays silent for an empty instance, so a handler
        // can rely on having one.
        if (!instance || !handler) return;
        VAZizev::Log("预加载资源成功{0}", abpath);
        handler(instance);
    };
    MJAsset::LoadTemplate(abpath, loaded, true);
}

Ref<RenderTexture> CommonInterfaceToLua::CreateRenderTarget() {
    // Each call makes a new target and keeps no reference to it here, so its lifetime is up to the
    // caller.
    return Make<RenderTexture>(TargetShape{.width = 1334, .height = 750, .depthBits = 8});
}

int32_t CommonInterfaceToLua::GetDownCountBundle(Names bundles) {
    // The downloader is made just to be counted, and is dropped without being started.
    return MJAsset::Package()->CreateBundleDownloader(bundles)->TotalCount();
}

int32_t CommonInterfaceToLua::GetDownCountTags(Names tags) {
    return MJAsset::Package()->CreateTagDownloader(tags)->TotalCount();
}

void CommonInterfaceToLua::DownBundles(Names bundles, ProgressCallback OnProgress, FinishCallback OnFinish) {
    // Bundles ask for 10 retries, while `DownTags` keeps the downloader's default.
    Fetch(MJAsset::Package()->CreateBundleDownloader(bundles, {.retries = 10}), std::move(OnProgress),
          std::move(OnFinish));
}

void CommonInterfaceToLua::DownTags(Names tags, ProgressCallback OnProgress, FinishCallback OnFinish) {
    Fetch(MJAsset::Package()->CreateTagDownloader(tags), std::move(OnProgress), std::move(OnFinish));
}

void CommonInterfaceToLua::CleanFishData() {
    Files::DeleteFolder(Util::DownTempPath());
    Settings::SetInt(kLobbyLoadedSetting, 0);
}

std::string CommonInterfaceToLua::RegularReplace(std::string_view s) {
    std::u16string units = ToUtf16(s);
    // The test sees single UTF-16 units, so an emoji such as U+1F600 is two surrogates, each
    // dropped by the first condition. Dingbats are ordinary assigned characters and need the
    // explicit range: "A", U+2702, "B" becomes "AB".
    std::erase_if(units,
                  [](char16_t unit) { return !IsStandardCharacter(unit) || (unit >= 0x2702 && unit <= 0x27B0); });
    return ToUtf8(units);
}

}  // namespace Halmora
