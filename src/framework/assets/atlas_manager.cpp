/*
 * Maps atlas tags to asset paths and loads the atlases through MJAsset. InitAtlasPathMap must have
 * run first, since a tag without a path is merely logged. While the component is enabled, requests
 * from sprites for their atlas go through getSpriteAtlas as well.
 */
#include "framework/assets/atlas_manager.h"

#include <filesystem>

#include "framework/assets/mj_asset.h"
#include "framework/core/logging.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/packages/packages.h"

namespace VelKit {

using namespace Platform;

void AtlasManager::OnEnable() { SpriteAtlas::Requested() += {this, &AtlasManager::OnAtlasRequested}; }

void AtlasManager::OnDisable() { SpriteAtlas::Requested() -= {this, &AtlasManager::OnAtlasRequested}; }

void AtlasManager::InitAtlasPathMap() {
    const auto package = Packages::Find(MJAsset::kPackageName);
    if (!package) return;
    for (const AssetRecord& record : package->AssetsTagged({"atlas"})) {
        // The tag is the file name without folder and extension: "Assets/ui/shop.spriteatlas" is
        // found as "shop". Of two files with one name, the later record wins.
        if (Contains(record.path, "spriteatlas")) atlasPaths[std::filesystem::path(record.path).stem()] = record.path;
    }
}

std::optional<std::string> AtlasManager::GetAtlasFullName(const std::string& name) const {
    if (atlasPaths.contains(name)) return atlasPaths.at(name);
    Log::Error("加载图片失败: " + name);
    return {};
}

void AtlasManager::PreCachedAtlas(const std::string& tag, Callback action) {
    const auto path = GetAtlasFullName(tag);
    if (!path) return;
    const auto keep = [self = Ref(this), path, action](const Ref<AssetHandle>& handle) {
        self->atlascache[*path] = handle->AssetAs<SpriteAtlas>();
        VAZizev::Log("加载图集-----------------" + *path);
        if (action) action();
    };
    // The true puts the handle on the lasting list, so that ClearMemory does not release an atlas
    // that is still cached here.
    MJAsset::LoadAssetObject(*path, keep, true);
}

void AtlasManager::getSpriteAtlas(const std::string& tag, const Answer& action) {
    const auto path = GetAtlasFullName(tag);
    if (!path) return;
    if (!atlascache.contains(*path)) return MJAsset::LoadSpriteAsyncAtlas(*path, action);
    if (action) action(Ref(atlascache.at(*path)));
}

void AtlasManager::Close() {
    DestroyAll();
    atlasPaths.clear();
}

void AtlasManager::DropReferences() {
    DestroyAll();
    Component::DropReferences();
}

}  // namespace VelKit
