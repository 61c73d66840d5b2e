#pragma once

#include "fishing/vocabulary.h"
#include "platform/packages/package_parameters.h"

namespace Fish {

/// The root of the fishing game's start-up, on the persistent object "GameLauncher". It runs the update flow, and from
/// then until the tear-down passes the frames on to the rules.
class GameLauncher : public Component {
public:
    static bool SimulationOnEditor;

    /// The platform folders from which the packages come. The update flow sets them; the rules may change the first.
    static std::string& DefaultHostServer();
    static std::string& FallbackHostServer();

    /// Starts to load a scene of the fish package, from "Assets/GameRes/Scenes/", in place of the current one.
    static void LoadScene(const std::string& sceneName);

    Platform::PlayMode GamePlayMode = Platform::PlayMode::Host;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
};

}  // namespace Fish
