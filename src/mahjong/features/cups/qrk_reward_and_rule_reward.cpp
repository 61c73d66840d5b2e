/*
 * Fills the page of rewards from one rules result and shows the season's rewards of one tier at a
 * time. SetParam draws the round rewards, opens the tier tabs, stores the blocks in rewardDic and
 * selects the first tier. A tab event later brings another key to RefreshContent, which filters
 * that tier's blocks into seasonRows. Loaded rows are kept in ListUi1 and reused, so
 * ShowSeasonRewards runs both when the tier changes and when a row arrives.
 */
#include "mahjong/features/cups/qrk_reward_and_rule_reward.h"

#include "mahjong/hall/core/common_tools.h"
#include "platform/core/text.h"
#include "platform/ui/rect_transform.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

using Rules = RecQRKRewardsRulesDataResult;

// Tags the tabs opened here, so that OnTierTab can ignore events from others.
constexpr char kTierTab[] = "QRKRankTab";
constexpr float kSeasonRowHeight = 135;

// Ties a tier's key to the field with its rewards. A key that is not listed here gets a tab but no
// entry in rewardDic, and choosing it leaves the shown rows as they are.
constexpr std::pair<std::string_view, std::vector<RewardBlock> Rules::*> kTierRewards[] = {
    {"bronze", &Rules::bronzeRewards},
    {"sliver", &Rules::sliverRewards},
    {"gold", &Rules::goldRewards},
    {"rank_1v1", &Rules::rank_1v1Rewards},
};

}  // namespace

void QrkRewardAndRuleReward::OnEnable() {
    CupWindow::OnEnable();
    Notification::Listen(QRKRankTabEvent::EVENT_RANK_TAB_TOGGLE, {this, &QrkRewardAndRuleReward::OnTierTab}, this);
}

// Undoes the registration of OnEnable, so that enabling the page again does not leave two
// listeners.
void QrkRewardAndRuleReward::OnDisable() {
    CupWindow::OnDisable();
    Notification::RemoveAll(this);
}

void QrkRewardAndRuleReward::SetParam(const Value& objs) {
    const auto result = RecordIn<Rules>(objs);
    if (!result) return;
    ShowRoundRewards(result->rewardsIntro);
    // Without tiers there is no first key to select, and only the round rewards are shown.
    if (result->rankList.empty()) return;

    OpenTierTabs(*result);
    for (const auto& [key, blocks] : kTierRewards) {
        if (std::ranges::count(result->rankList, key) > 0) rewardDic[std::string(key)] = (*result).*blocks;
    }
    RefreshContent(result->rankList.front());
}

void QrkRewardAndRuleReward::OpenTierTabs(const Rules& result) {
    std::vector<Tab> tabs;
    for (const std::string& key : result.rankList) {
        // Before the push, tabs.size() is the index of the tab being added. With three keys and
        // two names, the third tab sees 2 < 2 fail and gets an empty name.
        const bool hasName = tabs.size() < result.rankNameList.size();
        tabs.push_back({key, hasName ? Replace(result.rankNameList[tabs.size()], "榜", "") : ""});
    }
    OpenTabs("ui_tab_content", "QRKRankTab", kTierTab, tabs, tabs.front().key);
}

void QrkRewardAndRuleReward::ShowRoundRewards(const std::vector<RewardBlock>& blocks) {
    const Ref<SceneObject> first = Item("ui_each_round_reward");
    bool isFirstFilled = false;
    for (const RewardBlock& block : blocks) {
        if (block.type == RewardBlock::kTitle) SetText("ui_text_reward_title", block.text);
        if (block.type != RewardBlock::kEachRound) continue;
        // The exchange yields false just once, so the first round block fills the node of the
        // layout and later ones fill copies. Three blocks make two copies.
        FillRoundBlock(std::exchange(isFirstFilled, true) ? Instantiate(first, Item("ui_reward_each_round")) : first,
                       block);
    }
    first->SetActive(isFirstFilled);
}

void QrkRewardAndRuleReward::FillRoundBlock(const Ref<SceneObject>& node, const RewardBlock& block) {
    // A copy of the first block brings that block's further rewards along.
    for (const Ref<SceneObject>& child : node->Children()) {
        if (child->Name().ends_with("(Clone)")) DestroyNow(child);
    }
    SetText(node->Get("ui_text_desc"), block.text);
    // The first reward uses the block's own slots; each further one adds a copy of both the
    // picture and the count.
    for (size_t i = 0; i < block.rewards.size(); ++i) {
        const auto slot = [&](const char* name) {
            return i == 0 ? node->Get(name) : Instantiate(node->Get(name), node);
        };
        SetPicture(slot("ui_each_round_reward_item_img")->Get("each_round_reward_item_img"), block.rewards[i].purl);
        SetText(slot("ui_each_round_reward_item_count"), CommonTools::Number2String(block.rewards[i].count));
    }
}

void QrkRewardAndRuleReward::OnTierTab(Args args) {
    const auto tab = RecordIn<QRKRankTabData>(args[0]);
    if (tab && tab->type == kTierTab) RefreshContent(tab->index);
}

void QrkRewardAndRuleReward::RefreshContent(const std::string& key) {
    if (!rewardDic.contains(key)) return;
    seasonRows = rewardDic[key];
    std::erase_if(seasonRows, [](const RewardBlock& block) { return block.type != RewardBlock::kSeason; });
    // The height follows the number of rows: 4 rows need 4 * 135 = 540.
    RectTransform::Of(Item("ui_reward_content"))
        ->SetSizeDelta({25, kSeasonRowHeight * static_cast<float>(seasonRows.size())});
    ShowSeasonRewards();

    // Runs when a row has loaded, perhaps after another tier was chosen, so it redraws from the
    // current seasonRows.
    const auto adopt = [self = Ref(this)](const Ref<UIBase>& row) {
        self->ListUi1.push_back(row);
        self->ShowSeasonRewards();
    };
    // Counting requests instead of arrivals keeps a quick change of tabs from opening the same
    // rows twice. Going from 3 rows to 5 opens 2 more; going back to 3 opens none.
    for (; rowsOpened < seasonRows.size(); ++rowsOpened) {
        OpenInto("ui_reward_content", "QrkRewardAndRuleSeasonRewardItem", {}, adopt);
    }
}

// Row i shows block i. Rows beyond the tier's count are hidden but kept for a longer tier.
void QrkRewardAndRuleReward::ShowSeasonRewards() {
    for (size_t i = 0; i < ListUi1.size(); ++i) {
        ListUi1[i]->Node()->SetActive(i < seasonRows.size());
        if (i < seasonRows.size()) ListUi1[i]->SetParam(Value(seasonRows[i]));
    }
}

void QrkRewardAndRuleSeasonRewardItem::SetParam(const Value& objs) {
    const auto block = RecordIn<RewardBlock>(objs);
    if (!block) return;
    // A medal needs exactly one rank from the top three: {2} has one, {4} and {1, 3} do not. The
    // size is tested first, so an empty list is never indexed.
    const bool isPodium = block->rank.size() == 1 && block->rank[0] < 4;
    SetShown("ui_img_stage_icon", isPodium);
    SetShown("ui_text_target_stage", isPodium);
    SetShown("ui_text_target_stage_ext", !isPodium);
    SetText(isPodium ? "ui_text_target_stage" : "ui_text_target_stage_ext", block->text);
    if (isPodium) {
        const std::string medal = fmt::format("Assets/AssetsMJ/ABRes/Atlas/UICommonModule/QRK_rank_{}", block->rank[0]);
        LoadSpriteInto("ui_img_stage_icon", medal, true);
    }

    const auto fill = [&](const std::string& slot, const auto& reward) {
        SetText("ui_text_des" + slot, CommonTools::Number2String(reward.count));
        SetPicture(Item("ui_img_icon" + slot), reward.purl);
    };
    SetShown("ui_reward_item", !block->rewards.empty());
    SetShown("ui_reward_item2", block->rewards.size() > 1);
    if (!block->rewards.empty()) fill("", block->rewards.front());
    // With two rewards the last is the second; with one, this slot stays hidden.
    if (block->rewards.size() > 1) fill("2", block->rewards.back());
}

}  // namespace Halmora
