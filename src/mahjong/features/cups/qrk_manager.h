/*
 * Gives the shared cup manager what is particular to the first cup: its name and window, a fixed
 * play mode, one leaderboard and one kept set of rules.
 */
#pragma once

#include "framework/core/singleton.h"
#include "mahjong/features/cups/cup_manager.h"

namespace Halmora {

/// The first cup, which has one play mode.
class QRKManager : public CupManager {
public:
    static constexpr char kName[] = "QRK";

    static Ref<QRKManager> Instance() { return VelKit::Singleton<QRKManager>::Instance(); }
    void Destory() { VelKit::Singleton<QRKManager>::DestorySingle(); }

    QRKManager() : CupManager(kName, "QrkMainView") {}

    void OpenQRKView() { SendQRKMatchInfoData(); }
    void SendQRKMatchInfoData() { SendMatchInfo(); }

    std::string PlayMode() const override { return kDefaultCupPlayMode; }
    // Empty until KeepRules has stored a result, so callers must test it, as QrkRewardAndRuleView
    // does.
    RuleResult GetRuleResult() const override { return recQRKRewardsRulesDataResult; }

private:
    Leaderboard& Board() override { return QrkRankList; }
    void RefreshBoard() override { SendQRKRankData(1); }
    // The flag is true for a full page; a single entry fewer than kPageSize makes it false.
    void OnRankPage(const QRKRankResult& page) override { TakePage(page, std::ssize(page.entrys) >= kPageSize); }
    void KeepRules(const RuleResult& result) override { recQRKRewardsRulesDataResult = result; }

    Leaderboard QrkRankList;
    RuleResult recQRKRewardsRulesDataResult;
};

}  // namespace Halmora
