#include "fishing/config/lotteries.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

template <class Draw>
struct Prize {
    int32_t item = 0;
    decltype(Draw::prize1_number) number = 0;
    std::string icon;
};

template <class Draw>
Prize<Draw> PrizeOf(const std::shared_ptr<Draw>& draw, std::string_view index) {
    if (!draw) return {};
    if (index == "prize1") return {draw->prize1, draw->prize1_number, draw->prize1_icon};
    if (index == "prize2") return {draw->prize2, draw->prize2_number, draw->prize2_icon};
    if (index == "prize3") return {draw->prize3, draw->prize3_number, draw->prize3_icon};
    if (index == "prize4") return {draw->prize4, draw->prize4_number, draw->prize4_icon};
    if (index == "prize5") return {draw->prize5, draw->prize5_number, draw->prize5_icon};
    if (index == "prize6") return {draw->prize6, draw->prize6_number, draw->prize6_icon};
    return {};
}

/// Both draws have the same columns; the union's amounts are narrower.
template <class Draw>
Draw LotteryFrom(const Row& row) {
    return Draw{
        .lotteryId = row.Key(),
        .threshold = row["threshold_value"],
        .prize1 = row["prize1"],
        .prize2 = row["prize2"],
        .prize3 = row["prize3"],
        .prize4 = row["prize4"],
        .prize5 = row["prize5"],
        .prize6 = row["prize6"],
        .prize1_icon = row["prize1_icon"],
        .prize2_icon = row["prize2_icon"],
        .prize3_icon = row["prize3_icon"],
        .prize4_icon = row["prize4_icon"],
        .prize5_icon = row["prize5_icon"],
        .prize6_icon = row["prize6_icon"],
        .prize1_number = row["prize1_number"],
        .prize2_number = row["prize2_number"],
        .prize3_number = row["prize3_number"],
        .prize4_number = row["prize4_number"],
        .prize5_number = row["prize5_number"],
        .prize6_number = row["prize6_number"],
    };
}

}  // namespace

void Config::LoadLottery() { Load("ct_lottery", Map(lotterys), LotteryFrom<Lottery>); }

void Config::LoadLotteryUnion() { Load("ct_lottery_union", Map(lotteryUnions), LotteryFrom<LotteryUnion>); }

void Config::LoadTurnTable() {
    Load("ct_lucky_turntable", Map(turnTable), [](const Row& row) {
        return ConfigTurnTable{
            .position_id = row.Key(),
            .item_id = row["item_id"],
            .number = row["number"],
            .probability = row["probability"],
            .cycle_upper_limit = row["cycle_upper_limit"],
            .icon = row["icon"],
        };
    });
}

void Config::LoadMiniGame1() {
    Load("ct_mini_game1", Map(miniGames1), [](const Row& row) {
        return ConfigMiniGame1{
            .game_lvl = row.Key(),
            .min_gold = row["Min_Gold"],
            .unlock_weapon = row["Unlock_weapon"],
        };
    });
}

void Config::LoadMiniGame2() {
    Load("ct_mini_game2", Map(miniGames2), [](const Row& row) {
        return ConfigMiniGame2{
            .game_lvl = row.Key(),
            .min_gold = row["min_gold"],
            .unlock_weapon = row["unlock_weapon"],
        };
    });
}

std::shared_ptr<Config::Lottery> Config::GetLottery(int32_t lotteryId) { return Lookup(Store().lotterys, lotteryId); }

std::shared_ptr<Config::LotteryUnion> Config::GetLotteryUnion(int32_t lotteryId) {
    return Lookup(Store().lotteryUnions, lotteryId);
}

std::shared_ptr<Config::ConfigTurnTable> Config::GetTurnTable(int32_t index) {
    return Lookup(Store().turnTable, index);
}

std::shared_ptr<Config::ConfigMiniGame1> Config::GetMiniGame1(int32_t level) {
    return Lookup(Store().miniGames1, level);
}

std::shared_ptr<Config::ConfigMiniGame2> Config::GetMiniGame2(int32_t level) {
    return Lookup(Store().miniGames2, level);
}

int64_t Config::GetLotteryThreshold(int32_t lotteryId) { return FieldOr(GetLottery(lotteryId), &Lottery::threshold); }

int32_t Config::GetLotterPrize(int32_t lotteryId, std::string_view index) {
    return PrizeOf(GetLottery(lotteryId), index).item;
}

int64_t Config::GetLotteryPrizeNum(int32_t lotteryId, std::string_view index) {
    return PrizeOf(GetLottery(lotteryId), index).number;
}

std::string Config::GetLotteryPrizeIcon(int32_t lotteryId, std::string_view index) {
    return PrizeOf(GetLottery(lotteryId), index).icon;
}

int32_t Config::GetLotteryUnionThreshold(int32_t lotteryId) {
    return FieldOr(GetLotteryUnion(lotteryId), &LotteryUnion::threshold);
}

int32_t Config::GetLotteryUnionPrize(int32_t lotteryId, std::string_view index) {
    return PrizeOf(GetLotteryUnion(lotteryId), index).item;
}

int32_t Config::GetLotteryUnionPrizeNum(int32_t lotteryId, std::string_view index) {
    return PrizeOf(GetLotteryUnion(lotteryId), index).number;
}

std::string Config::GetLotteryUnionPrizeIcon(int32_t lotteryId, std::string_view index) {
    return PrizeOf(GetLotteryUnion(lotteryId), index).icon;
}

int32_t Config::GetMinGold(int32_t level) {
    if (level == 1) return FieldOr(GetMiniGame1(level), &ConfigMiniGame1::min_gold);
    return level == 2 ? FieldOr(GetMiniGame2(level), &ConfigMiniGame2::min_gold) : 0;
}

int32_t Config::GetUulockWeapon(int32_t level) {
    if (level == 1) return FieldOr(GetMiniGame1(level), &ConfigMiniGame1::unlock_weapon);
    return level == 2 ? FieldOr(GetMiniGame2(level), &ConfigMiniGame2::unlock_weapon) : 0;
}

}  // namespace Fish
