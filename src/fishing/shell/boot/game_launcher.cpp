/*
 * Carries the game from its first frame to its end. Creation sets up the driver and the message
 * service and creates the `FsmManager`, which the start callback then runs, so the two cannot
 * change places. The frame callbacks and the destruction go straight to `HotUpdateManager`.
 */
#include "fishing/shell/boot/game_launcher.h"

#include "fishing/shell/boot/fsm_manager.h"
#include "fishing/shell/game.h"
#include "fishing/shell/global.h"
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/packages/packages.h"

namespace Fish {

using namespace Platform;

constexpr int kSceneLoadPriority = 100;

bool GameLauncher::SimulationOnEditor = false;

std::string& GameLauncher::DefaultHostServer() {
    static Lasting<std::string> url;
    return *url;
}

std::string& GameLauncher::FallbackHostServer() {
    static Lasting<std::string> url;
    return *url;
}

void GameLauncher::LoadScene(const std::string& sceneName) {
    const Ref<Package> package = Packages::Find(Game::FishPackageName);
    // Without the package the current scene stays as it is, and the error is the only sign of it.
    if (!package) return Log::Error("GameLauncher::package is null,LoadScene error!sceneName is{}", sceneName);
    package->LoadSceneAsync("Assets/GameRes/Scenes/" + sceneName, Scene::LoadMode::Single, false, kSceneLoadPriority);
}

void GameLauncher::OnCreate() {
    Global::SetCurrentScene("GameLauncher");
    // `LoadScene` replaces the current scene, and the launcher has to survive that to go on
    // passing frames.
    Node()->MakePersistent();
    // Overrides whatever the component held before, so the flow created below gets host mode.
    GamePlayMode = PlayMode::Host;
    SimulationOnEditor = false;

    FsmManager::Driver().Initialize();
    Log::Info("Before [LogMonitor] Start!");
    if (!MessageService::IsInitialized()) MessageService::Initialize();
    FsmManager::Driver().Create<FsmManager>(FsmManager::CreateParameters{GamePlayMode});
}

void GameLauncher::OnStart() { FsmManager::Instance()->Run(); }

void GameLauncher::OnFixedStep() { HotUpdateManager::Instance().FixedUpdateGame(); }

void GameLauncher::OnUpdate() { HotUpdateManager::Instance().UpdateGame(); }

void GameLauncher::OnLateUpdate() { HotUpdateManager::Instance().LateUpdateGame(); }

void GameLauncher::OnDestroy() { HotUpdateManager::Instance().DestroyGame(); }

}  // namespace Fish
