/*
 * Holds the second cup's state for each play mode on top of the shared CupManager. WevaPlayMode is
 * the key: it picks the leaderboard and the rules that the base class gets through the overrides,
 * so changing it switches both at once.
 */
#pragma once

#include "framework/core/singleton.h"
#include "mahjong/features/cups/cup_manager.h"

namespace Halmora {

/// The second cup, which has a leaderboard, rewards and rules for each of its play modes.
class WEVAManager : public CupManager {
public:
    static constexpr char kName[] = "WEVA";

    static Ref<WEVAManager> Instance() { return VelKit::Singleton<WEVAManager>::Instance(); }
    void Destory() { VelKit::Singleton<WEVAManager>::DestorySingle(); }

    WEVAManager() : CupManager(kName, "WevaMainView") {}

    void OpenWEVAView() { SendWEVAMatchInfoData(); }
    void SendWEVAMatchInfoData() { SendMatchInfo(); }
    void UpdatePlayMode(PlayModeId playMode);

    std::string PlayMode() const override { return WevaPlayMode; }
    RuleResult GetRuleResult() const override { return Platform::ValueOr(RuleResults, WevaPlayMode); }

    std::string WevaPlayMode = kDefaultCupPlayMode;

private:
    // The first use of a mode creates its empty leaderboard.
    Leaderboard& Board() override { return QrkRankLists[WevaPlayMode]; }
    void RefreshBoard() override;
    void OnRankPage(const QRKRankResult& page) override;
    void DescribeRulesRequest(SendQRKRewardsRulesData& request) const override;
    // Files the rules under the mode in the reply, not the current one, so a late reply cannot
    // land under another mode.
    void KeepRules(const RuleResult& result) override { RuleResults[result->playMode] = result; }

    std::map<std::string, Leaderboard> QrkRankLists;
    std::map<std::string, RuleResult> RuleResults;
};

}  // namespace Halmora
