/*
 * Keeps the second cup's data in step with its current play mode: a change of mode asks for the
 * match info again, and requests for the rules carry the mode.
 */
#include "mahjong/features/cups/weva_manager.h"

namespace Halmora {

using namespace Platform;

void WEVAManager::UpdatePlayMode(PlayModeId playMode) {
    WevaPlayMode = playMode;
    SendWEVAMatchInfoData();
}

void WEVAManager::RefreshBoard() { Board().HasTop() ? Notification::Trigger(kRankListChanged) : SendQRKRankData(1); }

void WEVAManager::OnRankPage(const QRKRankResult& page) {
    // A page for a mode that has since been left is dropped, and the page that starts at 1 begins
    // the board afresh.
    if (page.playMode != WevaPlayMode) return;
    if (page.start == 1) Board().Clear();
    TakePage(page, true);
}

void WEVAManager::DescribeRulesRequest(SendQRKRewardsRulesData& request) const {
    request.action = Messages::WEVA_rewards_rules;
    request.playMode = WevaPlayMode;
}

}  // namespace Halmora
