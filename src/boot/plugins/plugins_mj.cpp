#include "boot/plugins/plugins_mj.h"

#include "boot/plugins/plugins_manager.h"
#include "boot/script/game_interface.h"
#include "boot/script/lua_manager.h"
#include "framework/assets/atlas_manager.h"
#include "framework/assets/mj_asset.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "net/native/customer_service_sdk.h"
#include "net/session/heart_beat.h"
#include "net/session/socket_connect.h"
#include "platform/packages/resources.h"
#include "platform/ui/graphic_raycaster.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

/// While one game gives way to the other, no canvas takes touches.
void EnableRaycasters(bool enabled) {
    for (const auto& raycaster : Scene::FindComponents<GraphicRaycaster>(true)) raycaster->SetEnabled(enabled);
}

}  // namespace

void PluginsMJ::ExistMJ() {
    // A plug-in entered again right after the last return has finished its own clean-up by now.
    CancelCalls();
    plugin_action = nullptr;
    EnableRaycasters(false);
    SocketConnect::Instance()->DisConnect();
    HeartBeat::Instance()->StopHeartBeat();
    AudioManager::Instance()->StopBgAudio();
    UIManager::ReleaseAllMJUIs();
}

void PluginsMJ::CleanAB() {
    EnableRaycasters(true);
    StartRoutine(_clearAssets());
}

Routine PluginsMJ::_clearAssets() {
    co_await NextFrame();
    GameInterface::Instance()->ClearLuaCacheGObj();
    AudioManager::Instance()->DestroyAudioAssets();

    const Ref<Operation> clearing = MJAsset::Package()->ClearUnusedCacheFilesAsync();
    MJAsset::Package()->ForceUnloadAllAssets();
    co_await clearing;

    AtlasManager::Instance()->Close();
    LuaManager::Instance()->LuaGC();
    Resources::UnloadUnused();
}

void PluginsMJ::EnterMJ(Callback m_action) {
    // After a very short visit the clean-up may still be running, and would close what is opened here.
    StopAllRoutines();
    plugin_action = std::move(m_action);
    EnableRaycasters(false);
    MJAsset::ClearAll();
    AtlasManager::Instance()->init();
    PluginsManager::Instance()->initHallAtlas({this, &PluginsMJ::OpenHall});
}

void PluginsMJ::OpenHall() {
    AudioManager::Instance()->init();
    SocketConnect::Instance()->reConnect();
    Scene::Load("Hall");
    CustomerServiceSDK::Instance()->ResetInit();
    CallAfter(0.1f, {this, &PluginsMJ::CleanPluginsAB});
}

void PluginsMJ::CleanPluginsAB() {
    if (!plugin_action) return;
    plugin_action();
    EnableRaycasters(true);
}

}  // namespace Halmora
