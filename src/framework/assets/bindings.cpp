/*
 * Describes the atlas manager and the auto-release component to the platform, through a function
 * that the constant at the end passes on when it is constructed.
 */
#include "framework/assets/atlas_manager.h"
#include "framework/assets/mj_asset.h"
#include "framework/core/describe_singleton.h"

namespace VelKit {

using namespace Platform;

namespace {

void DescribeAssets() {
    Describe<MJAutoReleaseHandle, Component>("MJAutoReleaseHandle").State("Handle", &MJAutoReleaseHandle::Handle);

    // GetAtlasFullName is left out. PreCachedAtlas may go without its action, as in C++.
    DescribeSingleton<AtlasManager>("AtlasManager")
        .Method("init", &AtlasManager::init)
        .Method("InitAtlasPathMap", &AtlasManager::InitAtlasPathMap)
        .Method("PreCachedAtlas", &AtlasManager::PreCachedAtlas, {nullptr})
        .Method("getSpriteAtlas", &AtlasManager::getSpriteAtlas)
        .Method("DestroyAll", &AtlasManager::DestroyAll)
        .Method("Close", &AtlasManager::Close);
}

const Bindings kBindings(DescribeAssets);

}  // namespace
}  // namespace VelKit
