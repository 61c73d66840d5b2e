/*
 * Turns to-do tasks into open competition screens: each action runs the TaskBaseAction step first,
 * then hands over to the manager of its competition, which does the opening.
 */
#include "mahjong/features/hub/jump_actions.h"

#include "mahjong/features/cups/qrk_manager.h"
#include "mahjong/features/cups/weva_manager.h"
#include "mahjong/features/hub/match_collection_manager.h"
#include "mahjong/features/target_match/standard_manager.h"

namespace Halmora {

using namespace Platform;

void Jump2QRKViewAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    QRKManager::Instance()->OpenQRKView();
}

void Jump2WEVAViewAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    WEVAManager::Instance()->OpenWEVAView();
}

void JumpStandardMatchAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    // An empty mode makes OnOpenEntryView pass over its kept lists and ask the server.
    StandardManager::Instance()->OnOpenEntryView({""});
}

void Jump2MattchCollectionAction::DoAction(const Json& params) {
    TaskBaseAction::DoAction(params);
    MatchCollectionManager::Instance()->OpenMatchCollectionView(params);
}

}  // namespace Halmora
