#include "fishing/config/ondemand/achievements.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "fishing/config/text_files.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgAchievementRewards::LoadData() {
    Load("ct_achievement_rewards_new", Emptying::AfterRead, List(_decorationTables), [](const Row& row) {
        return RewardsData{
            .Id = row["id"],
            .Secondary = row["secondary"],
            .Total = row["total"],
            .RewardId = row["icon"],
            .AchievementPoint = row["achievement_point"],
        };
    });
}

std::shared_ptr<Config::CfgAchievementRewards::RewardsData> Config::CfgAchievementRewards::GetAchievementsInfo(
    int64_t achievementId) {
    return Lookup(_decorationTables, &RewardsData::Id, achievementId);
}

void Config::CfgAchievementStageReward::LoadData() {
    const auto byGroupAndId = All(Groups(_groups, "type2", &StageData::ID), Map(_stageInfoDic, "id"));
    Load("ct_achievement_stage_reward", Emptying::AfterRead, byGroupAndId, [](const Row& row) {
        return StageData{
            .GroupID = row["type2"],
            .ID = row["id"],
            .ItemId = row["reward_id"],
            .Count = row["count"],
            .IsLast = row["big"],
            .Total = row["total"],
        };
    });
}

std::shared_ptr<Config::CfgAchievementStageReward::StageData> Config::CfgAchievementStageReward::GetStageInfo(
    int32_t id) {
    return Lookup(_stageInfoDic, id);
}

std::shared_ptr<std::vector<int32_t>> Config::CfgAchievementStageReward::GetGroupInfo(int32_t groupId) {
    const auto stages = Lookup(_groups, groupId);
    return stages ? stages : std::make_shared<std::vector<int32_t>>(1, 0);
}

void Config::ConfigAchievementJump::LoadData() {
    _jumpList.clear();
    constexpr std::string_view kFile = "ct_achievement_jump";
    ForEachLine(kFile, ReadText(kFile), [](const Line& line) {
        if (!IsBlank(line.text)) Insert(_jumpList, line[0], line[1].As<int32_t>(), Duplicate::FirstWins);
    });
}

}  // namespace Fish
