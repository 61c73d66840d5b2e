/*
 * Keeps a stage that moves from waiting to running, to logged out, and back to running at the next
 * request for the login state. The stage decides whether an event starts, clears or restores the
 * managers, or is ignored.
 */
#include "mahjong/hall/core/hall_boot.h"

#include "boot/update/flow_events.h"
#include "framework/events/events.h"
#include "mahjong/hall/core/game_states.h"
#include "mahjong/hall/core/mj_data_manager.h"

namespace Halmora {

void HallBoot::FollowUpdateFlow() {
    Notification::Listen(FlowEvents::kInitAssetBundleOk, {this, &HallBoot::OnScriptsStarted}, this);
    Notification::Listen(VelKit::Events::GAME_STATE_CHANGE, {this, &HallBoot::OnGameStateChange}, this);
}

void HallBoot::OnLogout() {
    if (stage != Stage::Running) return;
    stage = Stage::LoggedOut;
    MJDataManager::Instance()->RemoveAllEvent();
    MJDataManager::Instance()->Clear();
}

void HallBoot::OnScriptsStarted(Args) {
    // A later start of the scripts only reloads. After a logout the stage stays `LoggedOut` here,
    // and a request for `LOGIN` brings the managers back.
    if (stage != Stage::Waiting) return RequestGameState(GameStates::LOADING);
    stage = Stage::Running;
    MJDataManager::Instance()->Init();
}

void HallBoot::OnGameStateChange(Args args) {
    if (stage != Stage::LoggedOut || args[0].As<int32_t>() != int32_t(GameStates::LOGIN)) return;
    stage = Stage::Running;
    MJDataManager::Instance()->InitManagers();
}

}  // namespace Halmora
