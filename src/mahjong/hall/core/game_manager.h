#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "framework/core/state_machine.h"
#include "mahjong/hall/core/game_states.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// Runs the app's states, from loading through the login screen to the hall. It outlives every logout. Changes nest:
/// a state may be left from inside its own entry. Main thread only.
class GameManager : public VelKit::Singleton<GameManager> {
public:
    /// Listens to the bus, and enters the loading state.
    void StartUp();

    VelKit::StateMachine<GameManager>& StateMachine() { return stateMachine; }

    /// Coming from a plug-in, the windows have been released already.
    void ChangeScene(const std::string& sceneName, bool fromPlugin = false);

    std::string game_running_time = "0";  ///< Only logged.
    bool isLoadIngEnd = false;

private:
    void initStateMachine();

    void OnGameStateChange(Args args);
    void LoginSuc(Args args);
    void AppSwitchBack(Args);
    void EnterHall(Args);
    void OnCustomerServiceMessageCountChange(Args args);

    VelKit::StateMachine<GameManager> stateMachine{this};
};

}  // namespace Halmora
