#include "fishing/config/tasks.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

Config::ConfigAchievement ReadAchievement(const Row& row) {
    return {
        .id = row.Key(),
        .sub_title = row["sub_title"],
        .title = row["title"],
        .desc = row["desc"],
        .target = row["target"],
    };
}

}  // namespace

void Config::LoadMatchTask() {
    Load("ct_match_task", Map(matchTask), [](const Row& row) {
        return ConfigMatchTask{
            .quest_id = row.Key(),
            .quest_lvl = row["quest_lvl"],
            .quest_scene = row["quest_scene"],
            .quest_time = row["quest_time"],
            .target1 = row["target1"],
            .number1 = row["number1"],
            .target1_icon = row["target1_icon"],
            .target2 = row["target2"],
            .number2 = row["number2"],
            .target2_icon = row["target2_icon"],
            .target3 = row["target3"],
            .number3 = row["number3"],
            .target3_icon = row["target3_icon"],
            .reward = row["reward"],
        };
    });
}

void Config::LoadDailyQuest() {
    Load("ct_daily_quest", Map(DailyQuests), [](const Row& row) {
        return DailyQuest{
            .quest_id = row.Key(),
            .quest_description = row["quest_description"],
            .quest_activevalue = row["quest_activevalue"],
            .quest_goal = row["quest_goal"],
            .quest_available = row["quest_available"],
            .quest_icon = row["quest_icon"],
        };
    });
}

void Config::LoadDailyQuestLucky() {
    Load("ct_dailyquest_lucky", Map(DailyQuestLuckys), [](const Row& row) {
        return DailyQuestLucky{
            .position_id = row.Key(),
            .item_id = row["item_id"],
            .number = row["number"],
            .probability = row["probability"],
            .icon_scale = row["icon_scale"],
            .icon = row["icon"],
        };
    });
}

void Config::LoadDailyQuestReward() {
    Load("ct_dailyquest_reward", Map(DailyQuestRewards), [](const Row& row) {
        return DailyQuestReward{
            .reward_lvl = row.Key(),
            .active_value = row["active_value"],
            .reward1_type = row["reward1_type"],
            .reward1_number = row["reward1_number"],
            .reward2_number = row["reward2_number"],
            .reward1_icon = row["reward1_icon"],
            .reward2_type = row["reward2_type"],
            .reward2_icon = row["reward2_icon"],
        };
    });
}

void Config::LoadRebateTask() {
    Load("ct_rebate_task", Map(rebateTasks), [](const Row& row) {
        return RebateTask{
            .id = row.Key(),
            .accumulative_amount = row["accumulative_amount"],
            .reward1_type = row["reward1_type"],
            .reward2_type = row["reward2_type"],
            .reward3_type = row["reward3_type"],
            .reward1_number = row["reward1_number"],
            .reward2_number = row["reward2_number"],
            .reward3_number = row["reward3_number"],
            .reward1_icon = row["reward1_icon"],
            .reward2_icon = row["reward2_icon"],
            .reward3_icon = row["reward3_icon"],
            .tips1 = row["tips1"],
            .tips2 = row["tips2"],
            .tips3 = row["tips3"],
        };
    });
}

void Config::LoadNewbieTask() {
    Load("ct_newbie_task", Map(newbieTaskConfig), [](const Row& row) {
        return NewbieTaskConfig{
            .quest_id = row.Key(),
            .target = row["target"],
            .number = row["number"],
            .reward = row["reward"],
            .reward_number = row["reward_number"],
            .reward_icon = row["reward_icon"],
        };
    });
}

void Config::LoadAchievement() {
    LoadAchievementCareer();
    LoadAchievementFish();
    LoadAchievementActivity();
}

void Config::LoadAchievementCareer() { Load("ct_achievement_career", Map(achievementCareer), ReadAchievement); }

void Config::LoadAchievementFish() { Load("ct_achievement_fish", Map(achievementFish), ReadAchievement); }

void Config::LoadAchievementActivity() { Load("ct_achievement_activity", Map(achievementActivity), ReadAchievement); }

std::shared_ptr<Config::ConfigMatchTask> Config::GetMatchTask(int32_t index) {
    return Lookup(Store().matchTask, index);
}

std::shared_ptr<Config::DailyQuest> Config::GetDailyQuest(int32_t quest_id) {
    return Lookup(Store().DailyQuests, quest_id);
}

std::shared_ptr<Config::DailyQuestLucky> Config::GetDailyQuestLucky(int32_t position_id) {
    return Lookup(Store().DailyQuestLuckys, position_id);
}

std::shared_ptr<Config::DailyQuestReward> Config::GetDailyQuestReward(int32_t reward_lvl) {
    return Lookup(Store().DailyQuestRewards, reward_lvl);
}

std::shared_ptr<Config::RebateTask> Config::GetRebateTask(int32_t taskId) {
    return Lookup(Store().rebateTasks, taskId);
}

std::shared_ptr<Config::NewbieTaskConfig> Config::GetNewbieTask(int32_t id) {
    return Lookup(Store().newbieTaskConfig, id);
}

std::string Config::GetAccumulativeAmount(int32_t taskId) {
    const auto task = GetRebateTask(taskId);
    return task ? std::to_string(task->accumulative_amount) : "";
}

std::optional<std::string> Config::GetRebateTaskTips1(int32_t taskId) {
    return FieldOrNone(GetRebateTask(taskId), &RebateTask::tips1);
}

std::optional<std::string> Config::GetRebateTaskTips2(int32_t taskId) {
    return FieldOrNone(GetRebateTask(taskId), &RebateTask::tips2);
}

std::optional<std::string> Config::GetRebateTaskTips3(int32_t taskId) {
    return FieldOrNone(GetRebateTask(taskId), &RebateTask::tips3);
}

std::shared_ptr<Config::ConfigAchievement> Config::GetAchievement(std::string_view id) {
    if (auto career = Lookup(Store().achievementCareer, id)) return career;
    if (auto fish = Lookup(Store().achievementFish, id)) return fish;
    return Lookup(Store().achievementActivity, id);
}

}  // namespace Fish
