#pragma once

#include "fishing/vocabulary.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace Fish {

/// The one component of the scene "reload". It tears the game down, a step a frame, and loads "launcher" again.
class GameReload : public Component {
public:
    /// The game has been reloaded in this run. Only the rules clear it.
    static bool _reloading;

    static void ReloadGame() {
        Platform::Log::Warning("ReloadGame111.......");
        Platform::Scene::Load("reload");
    }

    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class ESteps : int32_t { None, WaitOnce, DestroyAll, DestroyServices, Launcher };

    ESteps _steps = ESteps::None;
};

}  // namespace Fish
