/*
 * Loads the rules module, binds the functions of its entry class to plain pointers and forwards
 * calls through them. StartGame runs the steps in order: load, bind, set the defines, check the
 * release, mark as valid, start. The static IsValid flag gates the frame ticks and the creation of
 * behaviours, while the pointers themselves tell whether the module is bound.
 */
#include "fishing/shell/hotupdate/hot_update_manager.h"

#include "fishing/shell/game.h"
#include "fishing/shell/game_logger.h"
#include "platform/core/lasting.h"
#include "platform/packages/packages.h"
#include "platform/packages/resources.h"
#include "platform/script/code_module.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Fish {

using namespace Platform;

namespace {

std::string LocationOf(std::string_view file) {
    // "GameData" becomes "Assets/GameRes/GameData/GameData.bytes".
    return fmt::format("{}/{}.bytes", HotUpdateDefine::kModuleFolder, file);
}

void LoadMetadata() {
    for (const Ref<TextAsset>& file : Resources::LoadAll<TextAsset>("metadata"))
        CodeModule::AcceptMetadata(file->bytes);
}

}  // namespace

bool HotUpdateManager::IsValid = false;

HotUpdateManager& HotUpdateManager::Instance() {
    static Lasting<HotUpdateManager> manager;
    return *manager;
}

bool HotUpdateManager::StartGame() {
    if (!IsValid) {
        GameLogger::Info("Starting the rules module");
        LoadGameData();
        entry = BindEntryClass();
        // The defines are set right after binding, and so before the module's own check and start
        // run.
        for (const char* define : {"PLATFORM_ANDROID", "FISH_PLUGIN", "FISH_QPLM"}) entry.setPlatformDefine(define);
    }
    // IsValid is public, so it can be set without a load. The null pointer reveals that before it
    // is called.
    if (!entry.checkRelease) throw StateError("The rules module is marked valid, but was never bound");
    if (!entry.checkRelease()) {
        GameLogger::LogError("请使用Release版本程序集！");
        // IsValid is not touched here: after a fresh load it stays false, and the next StartGame
        // loads and binds again.
        return false;
    }
    // Must precede the start, because HotUpdateBehaviour refuses to create its object while the
    // flag is false, and the module may create such components as it starts.
    IsValid = true;
    entry.start();
    return true;
}

void HotUpdateManager::LoadGameData() {
    LoadMetadata();
    // The snapshot has to be taken before the load. If A and B are known before and A, B and C
    // after, C belongs to the module.
    const std::vector<const Class*> before = Class::All();
    module = &CodeModule::Load(LoadGameDLLBytes());

    // Whatever has been described in between, the module's initialisers have described.
    const std::unordered_set<const Class*> known(before.begin(), before.end());
    for (const Class* described : Class::All()) {
        // The set is added to and not cleared, so a repeated load that describes nothing new keeps
        // the classes found earlier.
        if (!known.contains(described)) moduleClasses.insert(described);
    }
}

void HotUpdateManager::LoadGameDataWithDebug() {
    // The symbols are written first, so they are in place by the time the module's initialisers
    // run.
    Files::Write(fmt::format("{}/{}.debug", Folders::Writable(), HotUpdateDefine::kAssemblyName), LoadGamePDBBytes());
    LoadGameData();
}

HotUpdateManager::EntryPoints HotUpdateManager::BindEntryClass() const {
    if (!module) throw NullError("程序集为空！");
    const EntryClass& main = module->GetEntryClass(HotUpdateDefine::kEntryClass);
    // Entries bound with Find may be absent and stay null, which Tick and DestroyGame test before
    // they call. The table is returned whole, so a throw halfway leaves the previous entry
    // unchanged.
    return {
        .start = main.Get<void()>("Start"),
        .update = main.Get<void()>("Update"),
        .lateUpdate = main.Find<void()>("LateUpdate"),
        .fixedUpdate = main.Find<void()>("FixedUpdate"),
        .destroy = main.Find<void()>("Destroy"),
        .createBehaviour = main.Get<void(const Ref<Component>&, Text)>("CreateBehaviour"),
        .destroyBehaviour = main.Get<void(const Ref<Component>&)>("DestroyBehaviour"),
        .checkRelease = main.Get<bool()>("CheckReleaseDLL"),
        .setPlatformDefine = main.Get<void(Text)>("SetPlatformDefine"),
        .getBehaviour = main.Get<Value(const Ref<HotUpdateBehaviour>&)>("GetBehaviour"),
    };
}

void HotUpdateManager::DestroyGame() const {
    if (entry.destroy) entry.destroy();
}

void HotUpdateManager::CreateHotBehaviour(const Ref<Component>& component, Text className) const {
    if (entry.createBehaviour) entry.createBehaviour(component, className);
}

void HotUpdateManager::DestroyHotBehaviour(const Ref<Component>& component) const {
    if (entry.destroyBehaviour) entry.destroyBehaviour(component);
}

Value HotUpdateManager::GetHotBehaviour(const Ref<HotUpdateBehaviour>& behaviour) const {
    return entry.getBehaviour ? entry.getBehaviour(behaviour) : Value();
}

Bytes HotUpdateManager::LoadAsset(Text location) {
    const Ref<RawFileHandle> file = Packages::Find(Game::BasePackageName)->LoadRawFileSync(location);
    // The handle reports failure as a state, which is turned into an exception here so that
    // callers never receive the bytes of a failed load.
    if (!file->Succeeded()) throw IoError("{} cannot be loaded: {}", location, file->ErrorText());
    return file->Data();
}

Bytes HotUpdateManager::LoadGameDLLBytes() { return LoadAsset(LocationOf(HotUpdateDefine::kModuleFile)); }

Bytes HotUpdateManager::LoadGamePDBBytes() { return LoadAsset(LocationOf(HotUpdateDefine::kDebugSymbolsFile)); }

}  // namespace Fish
