/*
 * Fills the window shown when a table has ended from the result record it is given. First place
 * gets the win picture, a lower place the lose picture, and the rewards become cells under one
 * node. SetParam also keeps the match id, because the second button sends it through
 * StandardManager to enter the same match again.
 */
#include "mahjong/features/target_match/standard_match_table_result.h"

#include "framework/core/util.h"
#include "mahjong/features/target_match/standard_manager.h"
#include "mahjong/features/target_match/standard_records.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr int32_t kSeats = 4;

}  // namespace

void StandardMatchTableResult::OnCreate() {
    CompetitionWindow::OnCreate();
    AddButtonListener(Item("ui_btn_1"), {this, &UIBase::DestroyUI});
    AddButtonListener(Item("ui_btn_2"), {this, &StandardMatchTableResult::OnClickAgain});
}

void StandardMatchTableResult::SetParam(const Value& objs) {
    const auto settleResult = RecordIn<StandardMatchResultResult>(objs);
    if (!settleResult) return;
    matchId = settleResult->matchId;

    const int32_t ranking = settleResult->ranking;
    // Only ranks 2 to 4 have a picture: 3 loads standard_table_result_rank_3, while 5 shows the
    // lose picture alone. A ranking of 0 shows neither outcome.
    const bool hasMedal = ranking > 1 && ranking <= kSeats;
    SetShown("ui_img_win", ranking == 1);
    SetShown("ui_img_lose", ranking > 1);
    SetShown("ui_img_lose_rank", hasMedal);
    if (hasMedal) SetPreloadedPicture("ui_img_lose_rank", fmt::format("standard_table_result_rank_{}", ranking));

    const bool hasRewards = !settleResult->rewards.empty();
    SetShown("ui_img_reward_des", !hasRewards);
    SetShown("ui_text_reward_des", hasRewards);
    SetShown("ui_node_rewards", hasRewards);
    // Cells from an earlier SetParam would otherwise stay beside the new ones.
    Util::ClearChild(Item("ui_node_rewards"));
    for (CommonItemHostData& reward : settleResult->rewards) {
        if (ranking != 1) reward.bg_type = 2;
        InstantiateInto("ui_node_rewards", "StandardMathRecordRewardCell", Value(reward));
    }
}

void StandardMatchTableResult::OnClickAgain() { StandardManager::Instance()->SendSignUp(matchId); }

}  // namespace Halmora
