#include "boot/update/mj_asset_web_cache.h"

#include "boot/script/lua_loader.h"
#include "boot/script/lua_manager.h"
#include "framework/assets/mj_asset.h"
#include "framework/core/logging.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr int32_t kRetries = 3;

/// A script in the bundle of the libraries that hall scripts may require. A package need not have that bundle.
constexpr char kLibraryScript[] =
    "Assets/AssetsMJ/Scripts/Binding/Assets.AssetsMJ.Scripts.Binding.Lua.cjson.util.lua.bytes";

std::optional<std::string> ModuleKeyOf(std::string_view assetName) {
    constexpr std::string_view kScriptRoot = ".Lua.";
    const size_t root = assetName.find(kScriptRoot);
    const size_t suffix = assetName.ends_with(".lua") ? 4 : assetName.ends_with(".bytes") ? 8 : 0;
    if (root == assetName.npos || suffix == 0) return {};

    std::string_view module = assetName.substr(root + kScriptRoot.size());
    if (module.size() <= suffix) return {};
    module.remove_suffix(suffix);
    return ToLower(Replace(module, ".", "/")) + ".lua";
}

}  // namespace

MJAssetWebCache::MJAssetWebCache() {
    cacheBytes.reserve(2048);
    cacheConfigs.reserve(64);
}

Routine MJAssetWebCache::PreCacheLua() {
    VAZizev::Log("MJAssetWebCache.PreCacheLua begin: {0}", Clock::RealTime());
    std::vector<std::string> bundles = {PackedScriptLocation("LuaInit.lua")};
    if (MJAsset::Package()->Contains(kLibraryScript)) bundles.insert(bundles.begin(), kLibraryScript);
    for (const std::string& bundle : bundles) co_await LoadCacheLuaAssetsAutoRetry(bundle, 0, kRetries);
    VAZizev::Log("MJAssetWebCache.PreCacheLua end: {0}", Clock::RealTime());
}

Routine MJAssetWebCache::LoadCacheLuaAssetsAutoRetry(std::string assetPath, int32_t retryCount, int32_t maxRetry) {
    do {
        const Ref<AllAssetsHandle> load = MJAsset::Package()->LoadAllAssetsAsync<TextAsset>(assetPath);
        co_await load;
        for (const Ref<Object>& asset : load->AssetObjects()) {
            if (const auto script = asset.As<TextAsset>()) cacheBytesFile(script->name, script->bytes);
        }
        load->Release();
        if (load->Succeeded()) co_return;
        VAZizev::LogWarning("资源加载失败 assetPath:{0}    retryCount:{1}   maxRetry:{2}", assetPath, retryCount,
                            maxRetry);
    } while (retryCount++ < maxRetry);
}

void MJAssetWebCache::cacheBytesFile(std::string_view fileNameWithPath, Bytes buffer) {
    if (const auto key = ModuleKeyOf(fileNameWithPath)) cacheBytes[*key] = std::move(buffer);
}

const Bytes& MJAssetWebCache::GetLuaBytes(const std::string& name) const {
    const auto found = cacheBytes.find(name);
    if (found == cacheBytes.end()) throw KeyError("The hall's package has no script \"{}\"", name);
    return found->second;
}

Routine MJAssetWebCache::PreCacheConfigs() {
    VAZizev::Log("MJAssetWebCache.PreCacheConfigs begin: {0}", Clock::RealTime());
    for (const auto& [key, location] : LuaManager::Instance()->lua->GetTable("JsonPath")->Entries()) {
        if (key.ToString() != "BallPath") CacheConfig(location.ToString());
    }
    const Wait allLoaded = Until([this] { return LoadCount >= Count; });
    co_await allLoaded;
    VAZizev::Log("MJAssetWebCache.PreCacheConfigs end: {0}", Clock::RealTime());
}

void MJAssetWebCache::CacheConfig(const std::string& location) {
    ++Count;
    const Ref<AssetHandle> load = MJAsset::Package()->LoadAssetAsync<TextAsset>(location);
    load->WhenDone([self = Ref(this), load] {
        ++self->LoadCount;
        if (const auto config = load->AssetAs<TextAsset>()) {
            self->cacheConfigs["Assets/AssetsMJ/ABRes/Configs/" + config->name + ".json"] = config->Text();
        }
        load->Release();
    });
}

std::optional<std::string> MJAssetWebCache::TryGetConfigInCache(const std::string& name) const {
    const auto found = cacheConfigs.find(name);
    return found == cacheConfigs.end() ? std::nullopt : std::optional(found->second);
}

void MJAssetWebCache::ClearAllCache() {
    cacheBytes.clear();
    cacheConfigs.clear();
}

}  // namespace Halmora
