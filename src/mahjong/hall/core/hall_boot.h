#pragma once

#include "framework/core/singleton.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// Decides when the hall core starts and is reset, from what the update flow and the login chain do.
class HallBoot : public VelKit::Singleton<HallBoot> {
public:
    /// Before the update flow runs. Listening this early puts it ahead of `GameManager`, so that the managers are back
    /// before the login state is entered.
    void FollowUpdateFlow();

    /// Leaves nothing of the account for the next one.
    void OnLogout();

private:
    enum class Stage { Waiting, Running, LoggedOut };

    void OnScriptsStarted(Args);
    void OnGameStateChange(Args args);

    Stage stage = Stage::Waiting;
};

}  // namespace Halmora
