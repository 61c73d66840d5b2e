#include "framework/assets/atlas_manager.h"
#include "framework/assets/mj_asset.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "framework/ports.h"

// Shortcuts to the hall's assets and downloads.
namespace VelKit {

using namespace Platform;

void Util::LoadInstantSceneObject(Text path, LoadSceneObjectCompleteHandler handler) {
    MJAsset::LoadTemplate(path, [handler](Node instance, const Ref<AssetHandle>&) {
        if (handler) handler(instance);
    });
}

void Util::LoadJsonAssetBundle(Text abpath, LoadCallback handler) {
    MJAsset::LoadAssetObject(abpath, [handler](const Ref<AssetHandle>& handle) {
        if (handler) handler(handle->AssetAs<TextAsset>()->Text());
    });
}

void Util::LoadSceneAsync(Text sceneName, LoadSceneObjectCompleteHandler handler) {
    MJAsset::LoadSceneAsync(sceneName, [handler](const Ref<SceneHandle>&) {
        if (handler) handler(nullptr);
    });
}

void Util::LoadShaderVariant(Text shadervariantpath, Callback handler) {
    const auto loaded = [handler](const Ref<AssetHandle>&) {
        if (handler) handler();
    };
    MJAsset::LoadAssetObject(shadervariantpath, loaded, true);
}

void Util::PreCachedAtlas(Text tag, Callback act) { AtlasManager::Instance()->PreCachedAtlas(tag, std::move(act)); }

bool Util::CheckAndDownloadAsset(Text assetPath) {
    if (MJAsset::HasInLocal(assetPath)) {
        VAZizev::Log("资源已在本地: " + assetPath);
        return false;
    }
    VAZizev::Log("资源需要下载: " + assetPath);
    MJAsset::Package()->CreateBundleDownloader({assetPath}, {.parallel = 10, .retries = 3, .timeLimit = 60})->Begin();
    return true;
}

bool Util::DownloadRes(Text url) { return FrameworkPorts::Get().downloads.downloadRes(url); }
void Util::ClearUnusedCacheFiles() { FrameworkPorts::Get().downloads.clearUnusedCacheFiles(); }
void Util::ClearMemory() { MJAsset::ClearMemory(); }
void Util::LowMemory() { MJAsset::LowMemory(); }

}  // namespace VelKit
