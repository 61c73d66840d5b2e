#pragma once

#include <cstdint>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

/// A draw of six prizes.
struct Config::Lottery {
    int32_t lotteryId = 0;
    int64_t threshold = 0;
    int32_t prize1 = 0;
    int32_t prize2 = 0;
    int32_t prize3 = 0;
    int32_t prize4 = 0;
    int32_t prize5 = 0;
    int32_t prize6 = 0;
    std::string prize1_icon;
    std::string prize2_icon;
    std::string prize3_icon;
    std::string prize4_icon;
    std::string prize5_icon;
    std::string prize6_icon;
    int64_t prize1_number = 0;
    int64_t prize2_number = 0;
    int64_t prize3_number = 0;
    int64_t prize4_number = 0;
    int64_t prize5_number = 0;
    int64_t prize6_number = 0;
};

/// The union's draw, whose amounts are of 32 bits.
struct Config::LotteryUnion {
    int32_t lotteryId = 0;
    int32_t threshold = 0;
    int32_t prize1 = 0;
    int32_t prize2 = 0;
    int32_t prize3 = 0;
    int32_t prize4 = 0;
    int32_t prize5 = 0;
    int32_t prize6 = 0;
    std::string prize1_icon;
    std::string prize2_icon;
    std::string prize3_icon;
    std::string prize4_icon;
    std::string prize5_icon;
    std::string prize6_icon;
    int32_t prize1_number = 0;
    int32_t prize2_number = 0;
    int32_t prize3_number = 0;
    int32_t prize4_number = 0;
    int32_t prize5_number = 0;
    int32_t prize6_number = 0;
};

/// A field of the lucky wheel.
struct Config::ConfigTurnTable {
    int32_t position_id = 0;
    std::string item_id;  ///< An item key.
    int32_t number = 0;
    int32_t probability = 0;
    int32_t cycle_upper_limit = 0;
    std::string icon;
};

struct Config::ConfigMiniGame1 {
    int32_t game_lvl = 0;
    int32_t min_gold = 0;
    int32_t unlock_weapon = 0;
};

struct Config::ConfigMiniGame2 {
    int32_t game_lvl = 0;
    int32_t min_gold = 0;
    int32_t unlock_weapon = 0;
};

}  // namespace Fish
