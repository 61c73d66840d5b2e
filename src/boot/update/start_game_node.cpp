/*
 * Brings the script world up, and takes it down and up again when content has changed. Begin picks
 * one of three paths: a first start runs LoadRes, a start with IsDown set tears everything down
 * and reaches LoadRes through CleanLua, and the last path only announces the login state. The
 * coroutines spread the work over frames, and their order matters because the pump, the windows
 * and the assets all depend on the Lua state or the package.
 */
#include "boot/update/start_game_node.h"

#include "boot/ports.h"
#include "boot/script/game_interface.h"
#include "boot/script/lua_manager.h"
#include "boot/startup/loading_manager.h"
#include "boot/update/mj_asset_web_cache.h"
#include "framework/assets/atlas_manager.h"
#include "framework/assets/mj_asset.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/events.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "net/config/configs.h"
#include "net/native/ga_manager.h"
#include "platform/packages/resources.h"
#include "platform/scene/destruction.h"
#include "platform/storage/folders.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

// The routines here belong to the driver and not to the node: half a start must never be left standing.
void MJFsmStartGame::Begin() {
    constexpr int32_t kLoginState = 3;  // Of the hall's `GameStates`.
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (loading->isFirst) {
        HallDriver().StartRoutine(LoadRes());
    } else if (Flow().IsDown) {
        // Runs to its end before the routine starts, so windows, atlases and script callbacks are
        // let go before CleanLua unloads the package's assets.
        DestroyLuaStatus();
        HallDriver().StartRoutine(CleanLua());
    } else {
        loading->isAbInitOk = true;
        Notification::Trigger(Events::GAME_STATE_CHANGE, {kLoginState});
    }
}

Routine MJFsmStartGame::LoadRes() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    const Ref<LuaManager> scripts = LuaManager::Instance();
    const std::string scriptFolder = Folders::ReadOnly() + BaseConfigs::LuaSrcDir;

    BootPorts::Get().postProcessing.reset();
    MJAsset::InitAsset();
    co_await scripts->InitLuaManager(loading, scriptFolder, false);
    Flow().RecordScriptsStarted();

    // The pump takes its state from the script manager, so it can only be set up once
    // InitLuaManager has finished.
    looper = loading->Node()->AddComponent<LuaPump>();
    looper->state = scripts->lua;
    GameInterface::Instance()->Init();
    co_await UIManager::RegisterUIPath();
    AtlasManager::Instance()->init();

    // Set before the event goes out, so a listener that reads the flag already finds it true.
    loading->isAbInitOk = true;
    initUdVersion();
    Notification::Trigger(FlowEvents::kInitAssetBundleOk);
    GaManager::SendTecLog("BILOG_EVENT_LOAD_MJFSMSTARTGAME_ONEXIT");
}

void MJFsmStartGame::initUdVersion() {
    // The text comes through a callback, and a missing asset leaves UdVersion as it was.
    MJAsset::LoadTextAsset(BaseConfigs::UpdateLocalABVersion, [](const Ref<TextAsset>& version) {
        if (version) BaseConfigs::Get().UdVersion = version->Text();
    });
}

void MJFsmStartGame::DestroyLuaStatus() {
    Notification::ClearLuaAllEvent();
    UIManager::Clear();
    UIManager::DestroyAllUI();
    MJAsset::ClearAll();
    AtlasManager::Instance()->Close();
    AudioManager::Instance()->DestroyAudioAssets();
    GameInterface::Instance()->ClearLuaFunction();
    Resources::UnloadUnused();
    MJAssetWebCache::Instance()->ClearAllCache();
}

Routine MJFsmStartGame::CleanLua() {
    const Ref<Package> package = MJUpManager::HallPackage();
    const Ref<Operation> clearing = package->ClearUnusedCacheFilesAsync();
    package->ForceUnloadAllAssets();
    // The clearing was started before the forced unload and is awaited here, so the Lua state is
    // closed only after both.
    co_await clearing;

    // The windows that were destroyed tell their scripts at the end of the frame, so the state lives until the next.
    Destroy(looper);
    co_await NextFrame();
    LuaManager::Instance()->LuaGC();
    LuaManager::Instance()->Close();
    // One more frame passes between closing the old state and LoadRes creating the next.
    co_await NextFrame();
    co_await LoadRes();
}

}  // namespace Halmora
