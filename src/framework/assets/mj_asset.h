#pragma once

#include <optional>
#include <string>

#include "framework/vocabulary.h"
#include "platform/packages/package.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene_object.h"

namespace Platform {
class Sprite;
class SpriteAtlas;
}  // namespace Platform

namespace VelKit {

/// The one way to the assets of the hall's package. Main thread only.
///
/// Before `InitAsset`, and for an empty location, a load does nothing at all. One that fails logs an error and never
/// calls its handler. One whose asset is loaded already calls its handler before it returns.
class MJAsset {
public:
    static constexpr char kPackageName[] = "VaDodivur";
    static constexpr char kTemplateExtension[] = ".template";

    using Handle = Ref<Platform::AssetHandle>;
    using LoadAssetCompleteHandler = Delegate<void(const Ref<SceneObject>& instance, const Handle&)>;
    using LoadAssetInfoCompleteHandler = Delegate<void(const Handle&)>;
    using LoadSpriteCompleteHandler = Delegate<void(const Ref<Platform::Sprite>&)>;
    using LoadTextAssetCompleteHandler = Delegate<void(const Ref<Platform::TextAsset>&)>;
    using LoadAssetObjectCompleteHandler = Delegate<void(const Ref<Platform::Object>&)>;
    using AtlasHandler = Delegate<void(const Ref<Platform::SpriteAtlas>&)>;

    static void InitAsset();
    /// Initialises the facade first, when that is still to do.
    static Ref<Platform::Package> Package();
    /// Whether the asset needs no download.
    static bool HasInLocal(const std::string& location);

    /// Keeps a handle until `ClearMemory`, or with `doNotDestroy` until `ClearAll`.
    static void RecordHandle(const Handle& handle, bool doNotDestroy);

    /// Loads and instantiates. The instance is named after its file, and releases the handle when it is destroyed; it
    /// is empty when the asset is no template.
    static void LoadTemplate(const std::string& assetPath, LoadAssetCompleteHandler handler, bool doNotDestroy = false);
    static void LoadTemplateAsync(const std::string& assetPath, LoadAssetCompleteHandler handler,
                                  bool doNotDestroy = false);

    /// These two record their handles.
    static void LoadAssetObject(const std::string& location, LoadAssetInfoCompleteHandler handler,
                                bool doNotDestroy = false);
    static void LoadAudioAsset(const std::string& location, LoadAssetInfoCompleteHandler handler, Callback failed = {});

    /// The loaders below record no handle. Of the asynchronous ones, `LoadSprite`, `LoadSpriteAsyncAtlas` and
    /// `LoadTextAssetAsync` release theirs once the handler has returned, and `LoadTextAsset` before it calls its
    /// handler. Without a handler, `LoadSprite` and `LoadTextAsset` keep what they loaded until the package unloads
    /// everything, and `LoadBytesAysnc` always does.
    static void LoadSprite(const std::string& location, LoadSpriteCompleteHandler handler);
    static Ref<Platform::SpriteAtlas> LoadSpriteAtlas(const std::string& location);
    static void LoadSpriteAsyncAtlas(const std::string& location, AtlasHandler action);
    static std::optional<Platform::Bytes> LoadBytes(const std::string& assetPath);
    /// Its callers know it by this spelling.
    static void LoadBytesAysnc(const std::string& assetPath, Delegate<void(const Platform::Bytes&)> action);
    static Ref<Platform::TextAsset> LoadTextAsset(const std::string& location);
    static void LoadTextAsset(const std::string& location, LoadTextAssetCompleteHandler handler);
    static Handle LoadTextAssetAsync(const std::string& location, LoadTextAssetCompleteHandler action);
    /// Replaces the scene. The handler's argument is always empty.
    static void LoadSceneAsync(const std::string& location, Delegate<void(const Ref<Platform::SceneHandle>&)> handler);

    /// Releases the cached handles, and a frame later unloads what is unused and collects the scripts' garbage.
    static void ClearMemory();
    /// Only unloads the package's unused assets, a frame later.
    static void LowMemory();
    /// Releases the handles recorded with `doNotDestroy` too.
    static void ClearAll();
};

/// Releases a handle when its object is destroyed.
class MJAutoReleaseHandle : public Platform::Component {
public:
    void OnDestroy() override;

    MJAsset::Handle Handle;
};

}  // namespace VelKit
