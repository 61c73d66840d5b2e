#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"
#include "platform/core/bytes.h"

namespace Halmora {

/// The bytes of every hall script, so that the Lua state can `require` without waiting for the package.
///
/// A script's key comes from the name of its asset: "Assets.AssetsMJ.Scripts.Lua.Data.GameData.lua" is kept under
/// "data/gamedata.lua".
class MJAssetWebCache : public VelKit::ComponentSingleton<MJAssetWebCache> {
public:
    MJAssetWebCache();

    Platform::Routine PreCacheLua();
    /// Caches the scripts of the bundle that holds the path. When every attempt fails, it caches nothing.
    Platform::Routine LoadCacheLuaAssetsAutoRetry(std::string assetPath, int32_t retryCount, int32_t maxRetry);
    /// Ignores a name that is not a script's.
    void cacheBytesFile(std::string_view fileNameWithPath, Platform::Bytes buffer);
    /// Throws `KeyError` when there is no such key.
    const Platform::Bytes& GetLuaBytes(const std::string& name) const;

    /// Caches the texts that the scripts' table `JsonPath` names.
    Platform::Routine PreCacheConfigs();
    std::optional<std::string> TryGetConfigInCache(const std::string& name) const;

    void ClearAllCache();

private:
    void CacheConfig(const std::string& location);

    std::unordered_map<std::string, Platform::Bytes> cacheBytes;
    std::unordered_map<std::string, std::string> cacheConfigs;
    int32_t Count = 0;      ///< Configuration loads started.
    int32_t LoadCount = 0;  ///< Those that have ended.
};

}  // namespace Halmora
