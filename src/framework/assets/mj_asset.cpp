/*
 * Loads assets from the hall's package and decides how long they are held. Many loaders begin with
 * Start and leave it to WhenLoaded to log a failure or pass the handle on. From there a handle is
 * recorded in a list, kept by Keep, released once its asset has been taken, or tied to an instance
 * that releases it when destroyed. ClearMemory releases the ordinary list and ClearAll the lasting
 * one too, before the package unloads what is unused. Loaders give nothing until InitAsset has
 * run, which Package does on first use.
 */
#include "framework/assets/mj_asset.h"

#include <algorithm>
#include <filesystem>

#include "framework/core/logging.h"
#include "framework/core/request_utils.h"
#include "framework/core/wait_time_manager.h"
#include "framework/ports.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/packages/packages.h"
#include "platform/packages/resources.h"
#include "platform/render/sprite_atlas.h"

namespace VelKit {

using namespace Platform;

namespace {

using Handle = MJAsset::Handle;

struct Facade {
    bool initialized = false;
    Ref<Package> package;
    std::vector<Handle> cacheHandles;
    std::vector<Handle> dontDestroyHandles;
    /// Held for loaders that neither record nor release their handles, so that their assets outlive every clean-up
    /// while the package still has them.
    std::vector<Handle> unreleasedHandles;
};

Facade& TheFacade() {
    static Lasting<Facade> facade;
    return *facade;
}

bool CanLoad(const std::string& location) { return TheFacade().initialized && !location.empty(); }

/// Empty when nothing may be loaded.
template <class T>
Handle Start(const std::string& location) {
    if (!CanLoad(location)) return {};
    const Ref<Package>& package = TheFacade().package;
    // An asset already loaded as this type is taken synchronously, so the handle may be finished
    // when it is returned.
    return package->IsLoaded(location, Class::Of<T>()) ? package->LoadAssetSync<T>(location)
                                                       : package->LoadAssetAsync<T>(location);
}

bool SucceededOrLog(const PackageHandle& handle, const char* failure) {
    if (!handle.Succeeded()) Log::Error(failure + handle.Location());
    return handle.Succeeded();
}

// A failure is logged and goes no further, so a caller that must hear of it watches the handle
// itself, as LoadAudioAsset does.
void WhenLoaded(const Handle& handle, const char* failure, MJAsset::LoadAssetInfoCompleteHandler loaded) {
    if (!handle) return;
    handle->OnCompleted([failure, loaded](const Handle& done) {
        if (SucceededOrLog(*done, failure) && loaded) loaded(done);
    });
}

/// Lets go of the kept handles whose package is gone or has unloaded everything, since their assets are no longer the
/// package's.
void DropInvalid(std::vector<Handle>& kept) {
    std::erase_if(kept, [](const Handle& handle) {
        if (handle->IsValid()) return false;
        handle->Release();
        return true;
    });
}

/// One handle for each asset is enough to keep it.
void Keep(const Handle& handle) {
    std::vector<Handle>& kept = TheFacade().unreleasedHandles;
    // Comes first, so that the comparison below reads assets from valid handles alone.
    DropInvalid(kept);
    const auto holdsTheSame = [&](const Handle& old) { return old->AssetObject() == handle->AssetObject(); };
    if (std::ranges::none_of(kept, holdsTheSame)) kept.push_back(handle);
}

/// Hands the asset over, when there is a handler, and then lets go of it.
template <class T>
Handle Lend(const std::string& location, const char* failure, Delegate<void(const Ref<T>&)> handler) {
    const Handle handle = Start<T>(location);
    WhenLoaded(handle, failure, [handler](const Handle& done) {
        if (handler) handler(done->AssetAs<T>());
        // The handler has run while the handle still held the asset. The handle that Lend returns
        // may be released already.
        done->Release();
    });
    return handle;
}

template <class T>
Ref<T> LoadNow(const std::string& location, const char* failure) {
    if (!CanLoad(location)) return {};
    const Handle handle = TheFacade().package->LoadAssetSync<T>(location);
    return SucceededOrLog(*handle, failure) ? handle->AssetAs<T>() : Ref<T>();
}

Ref<SceneObject> InstantiateWatched(const Handle& handle) {
    const auto original = handle->AssetAs<SceneObject>();
    // LoadTemplate loads a plain Object, which may not be a scene object; its handler then gets an
    // empty instance.
    if (!original) {
        handle->Release();
        return {};
    }
    const auto instance = Instantiate(original);
    // "Assets/ui/shop.prefab" gives an instance named "shop".
    instance->SetName(std::filesystem::path(handle->Location()).stem());
    // The handle rides on a child of the instance, so destroying the instance destroys the
    // watcher, whose OnDestroy releases the handle.
    SceneObject::Create("HandleWatch", instance)->AddComponent<MJAutoReleaseHandle>()->Handle = handle;
    return instance;
}

void ReleaseAll(std::vector<Handle>& handles) {
    // The list is emptied before the first release, so a handle recorded meanwhile goes into a
    // fresh list and does not disturb the loop.
    for (const Handle& handle : std::exchange(handles, {})) handle->Release();
}

void CleanImagesThenNextFrame(Callback unload) {
    if (const auto requests = RequestUtils::Instance()) requests->CleanCacheImage();
    WaitTimeManager::WaitFrame(1, std::move(unload));
}

void UnloadUnusedOfPackage() {
    // The package is looked up anew, a frame after the request, so one that has gone meanwhile is
    // not used and the facade forgets it.
    const Ref<Package> package = TheFacade().package = Packages::Find(MJAsset::kPackageName);
    if (package && package->IsInitialized()) package->UnloadUnusedAssets();
}

}  // namespace

void MJAsset::InitAsset() {
    TheFacade().initialized = true;
    TheFacade().package = Packages::Find(kPackageName);
}

Ref<Platform::Package> MJAsset::Package() {
    if (!TheFacade().initialized) InitAsset();
    return TheFacade().package;
}

bool MJAsset::HasInLocal(const std::string& location) {
    if (TheFacade().package) return !TheFacade().package->NeedsDownload(location);
    VAZizev::LogError("异常：Package为NULL！");
    return false;
}

void MJAsset::RecordHandle(const Handle& handle, bool doNotDestroy) {
    Facade& facade = TheFacade();
    if (facade.initialized && handle)
        (doNotDestroy ? facade.dontDestroyHandles : facade.cacheHandles).push_back(handle);
}

void MJAsset::LoadTemplate(const std::string& assetPath, LoadAssetCompleteHandler handler, bool doNotDestroy) {
    const Handle handle = Start<Object>(assetPath);
    if (!handle) return;
    // Otherwise the watcher on the instance is the handle's one holder here, and ClearMemory does
    // not release it.
    if (doNotDestroy) RecordHandle(handle, true);
    handle->OnCompleted([handler](const Handle& done) {
        // With no instance to carry the handle, it has to be released here.
        if (!SucceededOrLog(*done, "加载预制体资源失败 : ")) return done->Release();
        const Ref<SceneObject> instance = InstantiateWatched(done);
        if (handler) handler(instance, done);
    });
}

void MJAsset::LoadTemplateAsync(const std::string& assetPath, LoadAssetCompleteHandler handler, bool doNotDestroy) {
    LoadTemplate(assetPath, std::move(handler), doNotDestroy);
}

void MJAsset::LoadAssetObject(const std::string& location, LoadAssetInfoCompleteHandler handler, bool doNotDestroy) {
    const Handle handle = Start<Object>(location);
    RecordHandle(handle, doNotDestroy);
    WhenLoaded(handle, "加载资源失败 : ", std::move(handler));
}

void MJAsset::LoadAudioAsset(const std::string& location, LoadAssetInfoCompleteHandler handler, Callback failed) {
    const Handle handle = Start<AudioClip>(location);
    RecordHandle(handle, false);
    WhenLoaded(handle, "加载音频资源失败 : ", std::move(handler));
    if (!failed) return;
    // A load that was refused counts as a failure too, and is reported before the method returns.
    if (!handle) return failed();
    handle->WhenDone([handle, failed] {
        if (!handle->Succeeded()) failed();
    });
}

void MJAsset::LoadSprite(const std::string& location, LoadSpriteCompleteHandler handler) {
    WhenLoaded(Start<Sprite>(location), "加载Sprite资源失败 : ", [handler](const Handle& done) {
        // Without a handler the load serves to hold the sprite in memory, so its handle goes to
        // Keep instead of being released.
        if (!handler) return Keep(done);
        handler(done->AssetAs<Sprite>());
        done->Release();
    });
}

Ref<SpriteAtlas> MJAsset::LoadSpriteAtlas(const std::string& location) {
    return LoadNow<SpriteAtlas>(location, "加载资源失败 : ");
}

void MJAsset::LoadSpriteAsyncAtlas(const std::string& location, AtlasHandler action) {
    Lend<SpriteAtlas>(location, "加载资源失败 : ", std::move(action));
}

std::optional<Bytes> MJAsset::LoadBytes(const std::string& assetPath) {
    const auto asset = LoadNow<TextAsset>(assetPath, "加载Bytes资源失败 : ");
    return asset ? std::optional(asset->bytes) : std::nullopt;
}

void MJAsset::LoadBytesAysnc(const std::string& assetPath, Delegate<void(const Bytes&)> action) {
    WhenLoaded(Start<TextAsset>(assetPath), "加载Bytes资源失败 : ", [action](const Handle& done) {
        Keep(done);
        if (action) action(done->AssetAs<TextAsset>()->bytes);
    });
}

Ref<TextAsset> MJAsset::LoadTextAsset(const std::string& location) {
    return LoadNow<TextAsset>(location, "加载文本资源失败 : ");
}

void MJAsset::LoadTextAsset(const std::string& location, LoadTextAssetCompleteHandler handler) {
    WhenLoaded(Start<TextAsset>(location), "加载文本资源失败 : ", [handler](const Handle& done) {
        if (!handler) return Keep(done);
        // The asset is taken out first, since the handle is released before the handler runs,
        // unlike in Lend.
        const auto asset = done->AssetAs<TextAsset>();
        done->Release();
        handler(asset);
    });
}

Handle MJAsset::LoadTextAssetAsync(const std::string& location, LoadTextAssetCompleteHandler action) {
    return Lend<TextAsset>(location, "加载LoadTextAssetAsync资源失败 : ", std::move(action));
}

void MJAsset::LoadSceneAsync(const std::string& location, Delegate<void(const Ref<SceneHandle>&)> handler) {
    constexpr int kPriority = 100;
    if (!CanLoad(location)) return;
    const auto handle = TheFacade().package->LoadSceneAsync(location, Scene::LoadMode::Single, false, kPriority);
    handle->OnCompleted([handler](const Ref<SceneHandle>& done) {
        // The handler is passed null, not the scene's handle: the call itself is the news that the
        // scene is loaded.
        if (SucceededOrLog(*done, "加载场景资源失败 : ") && handler) handler(nullptr);
    });
}

void MJAsset::ClearMemory() {
    if (!TheFacade().initialized) return;
    // Handles are released before the unload, so that their assets can count as unused by then.
    ReleaseAll(TheFacade().cacheHandles);
    DropInvalid(TheFacade().unreleasedHandles);
    CleanImagesThenNextFrame([] {
        UnloadUnusedOfPackage();
        Resources::UnloadUnused();
        FrameworkPorts::Get().scripts.collectGarbage();
    });
}

void MJAsset::LowMemory() {
    // Lighter than ClearMemory: recorded handles are not released, and neither Resources nor the
    // scripts are swept.
    if (TheFacade().initialized) CleanImagesThenNextFrame(&UnloadUnusedOfPackage);
}

void MJAsset::ClearAll() {
    // Done before ClearMemory, so that its unload a frame later covers these assets too.
    ReleaseAll(TheFacade().dontDestroyHandles);
    ClearMemory();
}

void MJAutoReleaseHandle::OnDestroy() {
    // The field is cleared before the release, so a second call finds nothing to release.
    if (const auto held = std::exchange(Handle, nullptr)) held->Release();
}

}  // namespace VelKit
