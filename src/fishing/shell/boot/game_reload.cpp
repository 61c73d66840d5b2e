/*
 * Runs the reload as a small state machine, in which each update does one step and names the next.
 */
#include "fishing/shell/boot/game_reload.h"

#include "fishing/shell/boot/game_destroy.h"
#include "fishing/shell/global.h"

namespace Fish {

bool GameReload::_reloading = false;

void GameReload::OnCreate() {
    _steps = ESteps::WaitOnce;
    _reloading = true;
    Global::SetCurrentScene("reload");
}

void GameReload::OnUpdate() {
    switch (_steps) {
        case ESteps::None: break;
        case ESteps::WaitOnce: _steps = ESteps::DestroyAll; break;
        case ESteps::DestroyAll:
            _steps = ESteps::DestroyServices;
            // The root objects go at the end of this frame. The services wait for the next update,
            // so here the launcher's `OnDestroy` still runs before the packages are destroyed.
            GameDestroy::DestroyAll();
            break;
        case ESteps::DestroyServices:
            _steps = ESteps::Launcher;
            GameDestroy::DestroyPlatformServices();
            break;
        case ESteps::Launcher:
            _steps = ESteps::None;
            Platform::Scene::Load("launcher");
            break;
    }
}

}  // namespace Fish
