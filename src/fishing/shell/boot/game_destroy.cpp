/*
 * Clears the game's global state in two stages. The first empties the static stores and event
 * buses, closes the network connection and then destroys the root objects, which it finds by name
 * in the scene. The second takes the message service and the spawners, then the driver of the
 * update flow, and last the two packages.
 */
#include "fishing/shell/boot/game_destroy.h"

#include "boot/ports.h"
#include "fishing/config/config.h"
#include "fishing/shell/asset.h"
#include "fishing/shell/boot/fsm_manager.h"
#include "fishing/shell/boot/resource_window_helper.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/game.h"
#include "fishing/shell/net/net_center.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/touch/touch_engine.h"
#include "platform/packages/packages.h"
#include "platform/packages/services/spawner.h"

namespace Fish {

using namespace Platform;

// The launcher goes before the shell's objects, so that the rules' `Destroy` still finds those.
constexpr const char* kRootObjects[] = {"ChannelUtil",
                                        "GameLauncher",
                                        "Global",
                                        "NetMonitor",
                                        "BackKey",
                                        "Utils",
                                        "ManualUpdateManager",
                                        "EventSound.EventSound3D_poolParent",
                                        "UIManager"};

void GameDestroy::DestroyAll() {
    Log::Warning("GameDestroy::DestroyAll,start.......");
    ResourceWindowHelper::Clear();
    Config::Clear();
    NetCenter::Close();
    NetCenter::ClearAllEvent();
    EventCenter::inst().ClearAll();
    GActionManager::ClearAll();
    TouchEngine::Clear();
    Asset::ClearAll();
    // This port belongs to the boot layer and not to an object destroyed below, so its content
    // would otherwise outlast the game.
    Halmora::BootPorts::Get().postProcessing.reset();
    // The table's order is the order of the calls, so a new name must be placed with regard to
    // what its object still needs when it goes.
    for (const char* name : kRootObjects) Destroy(Scene::Find(name));
    Log::Warning("GameDestroy::DestroyAll,end.......");
}

void GameDestroy::DestroyPlatformServices() {
    Log::Warning("GameDestroy::DestroyPlatformServices,start.......");
    MessageService::Destroy();
    Spawners::Destroy();
    FsmManager::Driver().Destroy();
    Packages::Destroy(Game::FishPackageName);
    Packages::Destroy(Game::BasePackageName);
    Log::Warning("GameDestroy::DestroyPlatformServices,end.......");
}

}  // namespace Fish
