#pragma once

#include <cstdint>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

struct Config::ConfigMatchTask {
    int32_t quest_id = 0;
    int32_t quest_lvl = 0;
    int32_t quest_scene = 0;
    int32_t quest_time = 0;
    int32_t target1 = 0;
    int32_t number1 = 0;
    std::string target1_icon;
    int32_t target2 = 0;
    int32_t number2 = 0;
    std::string target2_icon;
    int32_t target3 = 0;
    int32_t number3 = 0;
    std::string target3_icon;
    int32_t reward = 0;
};

struct Config::DailyQuest {
    int32_t quest_id = 0;
    std::string quest_description;
    int32_t quest_activevalue = 0;
    int32_t quest_goal = 0;
    int32_t quest_available = 0;
    std::string quest_icon;
};

/// A field of the daily quests' wheel.
struct Config::DailyQuestLucky {
    int32_t position_id = 0;
    int32_t item_id = 0;
    int64_t number = 0;
    int32_t probability = 0;
    float icon_scale = 0;
    std::string icon;
};

/// The reward for a day's activity points.
struct Config::DailyQuestReward {
    int32_t reward_lvl = 0;
    int32_t active_value = 0;
    int32_t reward1_type = 0;
    int64_t reward1_number = 0;
    int64_t reward2_number = 0;
    std::string reward1_icon;
    int32_t reward2_type = 0;
    std::string reward2_icon;
};

/// The rewards for an amount paid in all.
struct Config::RebateTask {
    int32_t id = 0;
    int32_t accumulative_amount = 0;
    std::string reward1_type;
    std::string reward2_type;
    std::string reward3_type;
    int64_t reward1_number = 0;
    int64_t reward2_number = 0;
    int64_t reward3_number = 0;
    std::string reward1_icon;
    std::string reward2_icon;
    std::string reward3_icon;
    std::string tips1;
    std::string tips2;
    std::string tips3;
};

struct Config::NewbieTaskConfig {
    int32_t quest_id = 0;
    std::string target;
    int32_t number = 0;
    int32_t reward = 0;
    int64_t reward_number = 0;
    std::string reward_icon;
};

/// A row of any of the three achievement lists.
struct Config::ConfigAchievement {
    std::string id;
    std::string sub_title;
    std::string title;
    std::string desc;
    std::string target;
};

}  // namespace Fish
