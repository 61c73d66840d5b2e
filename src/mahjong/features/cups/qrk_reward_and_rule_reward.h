#pragma once

#include "mahjong/features/cups/cup_window.h"

namespace Halmora {

namespace QRKRankTabEvent {
/// A tier has been selected. The argument is its tab's `QRKRankTabData`.
inline constexpr char EVENT_RANK_TAB_TOGGLE[] = "EVENT_RANK_TAB_TOGGLE";
}  // namespace QRKRankTabEvent

using QRKRankTabData = CommonLeftTabHostData;

/// A tier's tab: a left tab with an event of its own.
class QRKRankTab : public CommonLeftTabHost {
protected:
    const char* ToggleEvent() const override { return QRKRankTabEvent::EVENT_RANK_TAB_TOGGLE; }
};

/// The page of rewards: those of each round, and for each tier those of the season. Its parameter is the
/// `RecQRKRewardsRulesDataResult`.
class QrkRewardAndRuleReward : public CupWindow {
public:
    void SetParam(const Value& objs) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenTierTabs(const RecQRKRewardsRulesDataResult& result);
    void ShowRoundRewards(const std::vector<RewardBlock>& blocks);
    static void FillRoundBlock(const Ref<SceneObject>& node, const RewardBlock& block);
    void OnTierTab(Args args);
    void RefreshContent(const std::string& key);
    void ShowSeasonRewards();

    std::map<std::string, std::vector<RewardBlock>> rewardDic;
    std::vector<RewardBlock> seasonRows;  ///< Of the tier that is shown.
    std::vector<Ref<UIBase>> ListUi1;
    size_t rowsOpened = 0;  ///< Counts those that are still loading too.
};

/// The season's reward for one rank, or for a range of them. Its parameter is a `RewardBlock`.
class QrkRewardAndRuleSeasonRewardItem : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;
};

}  // namespace Halmora
