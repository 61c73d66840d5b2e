/*
 * Turns script names into bytes: one loader asks the web cache under a lowercased name, the other
 * reads the asset package and falls back to the resource loader for a file that the package lacks.
 */
#include "boot/script/lua_loader.h"

#include "boot/update/mj_asset_web_cache.h"
#include "framework/assets/mj_asset.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

std::string PackedScriptLocation(const std::string& fileName) {
    const std::string folder = "Assets/AssetsMJ/Scripts/Lua/";
    // The folder appears twice, the second time with dots: "Data/GameData.lua" becomes the folder
    // plus "Assets.AssetsMJ.Scripts.Lua.Data.GameData.lua.bytes".
    return folder + Replace(folder + fileName, "/", ".") + ".bytes";
}

Bytes LuaLoader::ReadZipFile(const std::string& fileName) const {
    return MJAssetWebCache::Instance()->GetLuaBytes(ToLower(WithExtension(fileName)));
}

std::optional<Bytes> LooseLuaLoader::ReadFile(const std::string& fileName) {
    const std::string location = PackedScriptLocation(WithExtension(fileName));
    if (!MJAsset::Package()->Contains(location)) return LuaResourceLoader::ReadFile(fileName);
    return MJAsset::LoadBytes(location);
}

}  // namespace Halmora
