/*
 * Defines the records that the loaders in seasons.cpp fill, one struct for each kind of row, all
 * nested in `Config`. Those loaders name the fields in declaration order, so moving a field here
 * means moving it there as well. The first field takes the row's key, except in `ConfigEggTips`,
 * where it has a named column. Numbers start at 0 and texts empty.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

struct Config::ConfigCompetition {
    int32_t competition_id = 0;
    int32_t competition_type = 0;
    // The times stay text; the loader doesn't turn them into a date or clock value.
    std::string competition_starttime;
    std::string competition_endtime;
    std::string competition_signuptime;
    int32_t competition_ticket = 0;
    int32_t competition_length = 0;
    int32_t competition_bullet_number = 0;
    int32_t dailygoal_1 = 0;
    int32_t reward_1_type = 0;
    // Reward amounts are 64-bit here, while the goals and types are 32-bit.
    int64_t reward_1_number = 0;
    int32_t dailygoal_2 = 0;
    int32_t reward_2_type = 0;
    int64_t reward_2_number = 0;
};

/// A task of the dragon-boat festival.
struct Config::DuanWuTask {
    int32_t task_id = 0;
    std::string task_description;
    int32_t task_viplimit = 0;
    int32_t task_goal = 0;
    int32_t task_weaponlvl = 0;
    int32_t reward = 0;
    int64_t reward_number = 0;
    std::string reward_icon;
};

/// A day's reward for sharing the game.
struct Config::NewShare {
    int32_t day_id = 0;
    int32_t gift_id = 0;
    int32_t number = 0;
    int32_t item_id = 0;
    std::string icon;
    std::string item_describe;
};

/// An egg of the egg hunt.
struct Config::MerryChristmas {
    int32_t position_id = 0;
    int32_t item_id_1 = 0;
    int32_t number_1 = 0;
    int32_t egg_lv_1 = 0;
    std::string icon_1;
    int32_t gold = 0;
    // The one fractional field among these records.
    float icon_scale = 0;
};

// The reward for one exact rank of the egg ranking.
struct Config::MerryChristmasRanking {
    int32_t rank = 0;
    int32_t reward_type_1 = 0;
    std::string reward_icon_1;
    int64_t reward_number_1 = 0;
};

struct Config::MerryChristmasTips {
    int32_t position_id = 0;
    std::string title;
    std::string description;
};

// Links an egg's index with an item; it is searched in both directions.
struct Config::ConfigEggTips {
    int32_t index = 0;
    int32_t item = 0;
};

/// The rewards for a rank in the big-monster hunt.
struct Config::BigMonsterReward {
    int32_t rank = 0;
    int32_t reward_type_1 = 0;
    std::string reward_icon_1;
    // Only 32 bits wide, unlike `reward_number_1` of `MerryChristmasRanking`.
    int32_t reward_number_1 = 0;
    int32_t reward_type_2 = 0;
    std::string reward_icon_2;
    int32_t reward_number_2 = 0;
    int32_t reward_type_3 = 0;
    std::string reward_icon_3;
    int32_t reward_number_3 = 0;
};

/// A card of the collection.
struct Config::ConfigCardSys {
    int32_t card_id = 0;
    int32_t card_star = 0;
    int32_t card_type = 0;
    std::string card_icon;
    std::string card_name;
    std::string card_description;
};

/// A season of the card collection.
struct Config::ConfigCardSysInfo {
    int32_t season_ver = 0;
    int32_t groups_num = 0;
    int32_t season_reward = 0;
    int32_t type = 0;
};

/// The pictures of a level of the board game.
struct Config::ConfigMonopoly {
    int32_t missionId = 0;
    std::string map;
    std::string bg;
    std::string level_image;
    std::string level_title;
    std::string transfer_left_image;
    std::string transfer_right_image;
    std::string gift_image;
    std::string level_item_title_image;
};

}  // namespace Fish
