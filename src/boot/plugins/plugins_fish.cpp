#include "boot/plugins/plugins_fish.h"

#include "boot/plugins/mj_fsm_manager.h"
#include "boot/plugins/plugins_mj.h"
#include "boot/ports.h"
#include "framework/core/logging.h"
#include "platform/scene/scene.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void PluginsFish::EnterFish() {
    FinishLeaving();
    PluginsMJ::Instance()->ExistMJ();
    EnterFishScene();
    PluginsMJ::Instance()->CleanAB();
}

void PluginsFish::EnterFishScene() {
    if (std::exchange(isInFish, true)) return;
    MJFsmManager::Instance()->ReleasePackage();
    Scene::Load("launcher");
}

void PluginsFish::BoxExit() {
    if (againEnterFish) return ExistFish();
    BootPorts::Get().fishing.showMessageBox("网络连接失败，请稍后重试", {this, &PluginsFish::ExistFish});
}

void PluginsFish::ExistFish() {
    // A late failure of the cross-login, or a second tap, must not tear down the hall that is coming back.
    if (!isInFish) return;
    BootPorts::Get().fishing.trigger("AUDIO_RESET", {});
    againEnterFish = true;
    isInFish = false;
    isLeaving = true;
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (root && !root->IsPersistent()) DestroyNow(root);
    }
    CallAfter(0.01f, {this, &PluginsFish::EnterMJ});
}

void PluginsFish::EnterMJ() { PluginsMJ::Instance()->EnterMJ({this, &PluginsFish::CleanPluginsAB}); }

void PluginsFish::CleanPluginsAB() { CallAfter(0.1f, {this, &PluginsFish::CleanAB}); }

void PluginsFish::CleanAB() {
    isLeaving = false;
    try {
        BootPorts::Get().fishing.destroyAll();
        BootPorts::Get().fishing.destroyPlatformServices();
    } catch (const std::exception& error) {
        VAZizev::LogWarning("DestroyPlatformServices catch exception {0}", error.what());
    }
}

void PluginsFish::FinishLeaving() {
    if (!isLeaving) return;
    // The hall takes taps before the delayed tear-down has run. Run it now, so that the old game's objects go at the
    // end of this frame, before the launcher loads at the start of the next, and the timers cannot end the new visit.
    CancelCalls();
    CleanAB();
}

}  // namespace Halmora
