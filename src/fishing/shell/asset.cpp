#include "fishing/shell/asset.h"

#include "fishing/shell/game.h"
#include "fishing/shell/template_manifest.h"
#include "fishing/shell/utils.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/packages/packages.h"
#include "platform/ui/text/font.h"

namespace Fish {

using namespace Platform;

namespace {

struct State {
    Ref<Package> _package;
    TemplateManifest _templateManifest;
    std::unordered_map<std::string, Ref<AssetHandle>> fonts;  ///< Held, so that they stay loaded.
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

Package& FishPackage() { return Require(TheState()._package, Game::FishPackageName); }

std::string_view SubfolderOf(std::string_view fileName) {
    for (std::string_view name : {"fishes", "path", "path_portrait", "template_atlas", "template_bundle"}) {
        if (fileName == name) return "/";
    }
    if (fileName.starts_with("ct_")) return "/ct/";
    return fileName.starts_with("cj_") ? "/json/" : "/tracks/";
}

/// The asset outlives its handle.
Ref<TextAsset> LoadFile(Package& package, const std::string& assetPath) {
    const Ref<AssetHandle> handle = package.LoadAssetSync<TextAsset>(assetPath);
    if (!handle->Succeeded()) Log::Error("加载配置资源失败 : " + assetPath);
    return handle->AssetAs<TextAsset>();
}

bool IsInManifest(const std::string& bundleName) {
    return bundleName.starts_with("fish") || bundleName.starts_with("effect");
}

/// Empty for a bundle that fits no rule.
std::string GeneralPath(const std::string& bundleName, const std::string& templateName) {
    if (bundleName.starts_with("ui_")) {
        return "Assets/GameRes/UIPanel/Template/" + Replace(bundleName, "ui_", "") + "/" + templateName;
    }
    return bundleName.starts_with("Assets/") ? bundleName + "/" + templateName : "";
}

}  // namespace

void Asset::InitAsset() {
    State& state = TheState();
    state._package = Packages::Find(Game::FishPackageName);
    state.fonts.clear();
    state._templateManifest.Parse();
}

std::optional<std::string> Asset::LoadText(std::string_view fileName, std::string_view folder) {
    return LoadTextEx(fmt::format("Assets/GameRes/{}{}{}", folder, SubfolderOf(fileName), fileName));
}

std::optional<std::string> Asset::LoadTextEx(Text assetPath) {
    const Ref<Package> package = Packages::Find(Game::BasePackageName);
    const Ref<TextAsset> file = LoadFile(Require(package, Game::BasePackageName), assetPath);
    return file ? std::optional(file->Text()) : std::nullopt;
}

std::optional<Bytes> Asset::LoadByte(Text fileName) { return LoadByteEx("Assets/GameRes/Config/" + fileName); }

std::optional<Bytes> Asset::LoadByteEx(Text assetPath) {
    const Ref<TextAsset> file = LoadFile(FishPackage(), assetPath);
    return file ? std::optional(file->bytes) : std::nullopt;
}

Ref<SceneObject> Asset::LoadTemplate(Parent parent, Text bundleName, Text templateName, bool warning) {
    if (templateName.empty()) {
        Log::Warning("LoadTemplateNew : template name is null or empty. Bundle name : " + bundleName);
        return {};
    }
    return IsInManifest(bundleName) ? LoadEffectFishTemplate(parent, templateName, warning)
                                    : LoadGeneralTemplate(parent, bundleName, templateName, warning);
}

Ref<SceneObject> Asset::LoadTemplateEx(Parent parent, Text assetPath, bool warning) {
    if (!warning && !FishPackage().Contains(assetPath)) return {};
    const Ref<AssetHandle> handle = FishPackage().LoadAssetSync<SceneObject>(assetPath);
    if (!handle->Succeeded()) {
        Log::Error("加载预制体资源失败 : " + assetPath);
        return {};
    }

    // Its creation hooks may destroy it.
    const Ref<SceneObject> instance = Instantiate(handle->AssetAs<SceneObject>());
    if (!instance) return {};
    SceneObject::Create("HandleWatch", instance)->AddComponent<AutoReleaseHandle>()->Handle = handle;
    instance->SetName(std::filesystem::path(assetPath).stem());
    if (parent) Utils::SetParent(instance, parent);
    return instance;
}

Ref<SceneObject> Asset::LoadEffectFishTemplate(Parent parent, Text templateName, bool warning) {
    if (const auto path = GetTemplateManifestAssetPath(templateName)) return LoadTemplateEx(parent, *path, warning);
    Log::Warning("Not found mapping fish or effect template : " + templateName);
    return {};
}

Ref<SceneObject> Asset::LoadGeneralTemplate(Parent parent, Text bundleName, Text templateName, bool warning) {
    const std::string path = GeneralPath(bundleName, templateName);
    if (path.empty()) throw ArgumentError("无效的BundleName：" + bundleName);
    return LoadTemplateEx(parent, path, warning);
}

Ref<SceneObject> Asset::LoadTurretTemplate(Parent parent, Text cannonFolder, Text assetName, bool warning) {
    const std::string path = fmt::format("Assets/Fishes/Turret/Template/{}/{}.template", cannonFolder, assetName);
    return LoadTemplateEx(parent, path, warning);
}

Ref<SceneObject> Asset::LoadCannonTemplate(Parent parent, Text cannonFolder, Text assetName, bool warning) {
    const std::string path = fmt::format("Assets/Fishes/Cannon/Template/{}/{}.template", cannonFolder, assetName);
    return LoadTemplateEx(parent, path, warning);
}

std::string Asset::GetTemplatePath(Text bundleName, Text templateName) {
    return IsInManifest(bundleName) ? GetTemplateManifestAssetPath(templateName).value_or("")
                                    : GeneralPath(bundleName, templateName);
}

std::optional<std::string> Asset::GetTemplateManifestAssetPath(Text key) {
    return TheState()._templateManifest.TryGetValue(key);
}

std::vector<std::string> Asset::GetIncludeNameKeyAssetPaths(Text nameKey) {
    return TheState()._templateManifest.GetIncludeNameKeyAssetPaths(nameKey);
}

Ref<Font> Asset::LoadFnt(Text fontName, Text /*bundleName*/) {
    return LoadFntEx("Assets/GameRes/UIPanel/Font/" + fontName + ".fontsettings");
}

Ref<Font> Asset::LoadFntEx(Text assetPath) {
    const Ref<AssetHandle> handle = FishPackage().LoadAssetSync<Font>(assetPath);
    if (!handle->Succeeded()) {
        Log::Error("加载字体资源失败 : " + assetPath);
        return {};
    }
    TheState().fonts[assetPath] = handle;
    return handle->AssetAs<Font>();
}

Ref<RawFileHandle> Asset::LoadEventSoundObjectEx(Text assetPath) {
    Ref<RawFileHandle> handle = FishPackage().LoadRawFileSync(assetPath);
    if (!handle->Succeeded()) Log::Error("加载EventSound资源失败 : " + assetPath);
    return handle;
}

void Asset::UnloadUnusedAsets() {
    if (const Ref<Package>& package = TheState()._package) package->UnloadUnusedAssets();
}

void AutoReleaseHandle::DropReferences() {
    if (const Ref<PackageHandle> held = std::exchange(Handle, {})) held->Release();
    Component::DropReferences();
}

}  // namespace Fish
