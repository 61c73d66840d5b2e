#pragma once

#include <vector>

#include "fishing/vocabulary.h"
#include "platform/packages/handles.h"

namespace Platform {
class Font;
}

namespace Fish {

/// Loads the fishing game's content by short names: texts from the base package, and all else from the fish package,
/// which needs `InitAsset` first. Every load blocks. What is missing is logged and gives nothing. Main thread only.
class Asset {
public:
    using Text = const std::string&;
    using Parent = const Ref<SceneObject>&;

    /// Binds the fish package and reads the template manifest, whose errors reach the caller.
    static void InitAsset();

    /// A table ("ct_..."), a JSON file ("cj_..."), one of the path and index files, or else a track.
    static std::optional<std::string> LoadText(std::string_view fileName, std::string_view folder = "Config");
    static std::optional<std::string> LoadTextEx(Text assetPath);
    static std::optional<Platform::Bytes> LoadByte(Text fileName);
    static std::optional<Platform::Bytes> LoadByteEx(Text assetPath);

    /// A new instance, named after its file, which keeps its local placement under the parent, if there is one. Its
    /// last child, "HandleWatch", holds the load's handle. Without `warning`, a missing file is not logged.
    ///
    /// A bundle that begins with "fish" or "effect" stands for the manifest, "ui_NAME" for that folder of the UI
    /// templates, and one that begins with "Assets/" for itself. Any other throws `ArgumentError`.
    static Ref<SceneObject> LoadTemplate(Parent parent, Text bundleName, Text templateName, bool warning = true);
    /// The instance's `T`, which is added when it has none.
    template <class T>
    static Ref<T> LoadTemplate(Parent parent, Text bundleName, Text assetName, bool warning = true) {
        const Ref<SceneObject> instance = LoadTemplate(parent, bundleName, assetName, warning);
        return instance ? instance->GetOrAddComponent<T>() : Ref<T>();
    }
    static Ref<SceneObject> LoadTemplateEx(Parent parent, Text assetPath, bool warning = true);
    static Ref<SceneObject> LoadEffectFishTemplate(Parent parent, Text templateName, bool warning = true);
    static Ref<SceneObject> LoadGeneralTemplate(Parent parent, Text bundleName, Text templateName, bool warning = true);
    static Ref<SceneObject> LoadTurretTemplate(Parent parent, Text cannonFolder, Text assetName, bool warning = true);
    static Ref<SceneObject> LoadCannonTemplate(Parent parent, Text cannonFolder, Text assetName, bool warning = true);

    /// What `LoadTemplate` would load; empty where it would fail.
    static std::string GetTemplatePath(Text bundleName, Text templateName);
    static std::optional<std::string> GetTemplateManifestAssetPath(Text key);
    static std::vector<std::string> GetIncludeNameKeyAssetPaths(Text nameKey);

    static Ref<Platform::Font> LoadFnt(Text fontName, Text bundleName = "");
    static Ref<Platform::Font> LoadFntEx(Text assetPath);
    /// A sound bank's handle, also when the load failed.
    static Ref<Platform::RawFileHandle> LoadEventSoundObjectEx(Text assetPath);

    static void UnloadUnusedAsets();  // The rules call it by this spelling.
    /// Everything loaded belongs to the packages, which the tear-down destroys itself.
    static void ClearAll() {}
};

/// Releases a load's handle when it is destroyed.
class AutoReleaseHandle : public Component {
public:
    Ref<Platform::PackageHandle> Handle;

protected:
    // Unlike `OnDestroy`, this also runs on an instance that was never active.
    void DropReferences() override;
};

}  // namespace Fish
