/*
 * Loads the tables of competitions, festivals, sharing rewards, the egg hunt, the card collection
 * and the board game, and looks up their records. Each loader pairs a table with one map of the
 * store and a function that turns a row into a record. The map's key is the row's first cell, and
 * a repeated key makes the load throw. Columns are found by name, so their order in the file is
 * free, columns that no record asks for are ignored, and a missing one throws as soon as a row is
 * read.
 */
#include "fishing/config/seasons.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// Shared by the dragon-boat and egg tasks, so a column added here must be in both tables, or the
// load of the one without it throws. The fields have to stay in the order in which the struct
// declares them, as C++ demands of designated initializers.
Config::DuanWuTask ReadFestivalTask(const Row& row) {
    return {
        .task_id = row.Key(),
        .task_description = row["task_description"],
        .task_viplimit = row["task_viplimit"],
        .task_goal = row["task_goal"],
        .task_weaponlvl = row["task_weaponlvl"],
        .reward = row["reward"],
        .reward_number = row["reward_number"],
        .reward_icon = row["reward_icon"],
    };
}

}  // namespace

// The three times are taken over as text and not checked here. Each daily goal has a reward type
// and number of its own, told apart by the 1 or 2 in the column's name.
void Config::LoadCompetition() {
    Load("ct_competition", Map(competition), [](const Row& row) {
        return ConfigCompetition{
            .competition_id = row.Key(),
            .competition_type = row["competition_type"],
            .competition_starttime = row["competition_starttime"],
            .competition_endtime = row["competition_endtime"],
            .competition_signuptime = row["competition_signuptime"],
            .competition_ticket = row["competition_ticket"],
            .competition_length = row["competition_length"],
            .competition_bullet_number = row["competition_bullet_number"],
            .dailygoal_1 = row["dailygoal_1"],
            .reward_1_type = row["reward_1_type"],
            .reward_1_number = row["reward_1_number"],
            .dailygoal_2 = row["dailygoal_2"],
            .reward_2_type = row["reward_2_type"],
            .reward_2_number = row["reward_2_number"],
        };
    });
}

void Config::LoadDuanWuTask() { Load("ct_duanwu_task", Map(DuanWuTasks), ReadFestivalTask); }

// The day is the key, so a day can have only one row; a second gift for the same day makes the
// load fail.
void Config::LoadNewShare() {
    Load("ct_newshare", Map(NewShares), [](const Row& row) {
        return NewShare{
            .day_id = row.Key(),
            .gift_id = row["gift_id"],
            .number = row["number"],
            .item_id = row["item_id"],
            .icon = row["icon"],
            .item_describe = row["item_describe"],
        };
    });
}

// Only one item per position is read, from the columns that end in `_1`. A further set such as
// `item_id_2` would need fields in the struct and lines here before it had any effect.
void Config::LoadMerryChristmas() {
    Load("ct_egg", Map(DictMerryChristmas), [](const Row& row) {
        return MerryChristmas{
            .position_id = row.Key(),
            .item_id_1 = row["item_id_1"],
            .number_1 = row["number_1"],
            .egg_lv_1 = row["egg_lv_1"],
            .icon_1 = row["icon_1"],
            .gold = row["gold"],
            .icon_scale = row["icon_scale"],
        };
    });
}

// Ranks are keys and not ranges, so ranks 4 to 10 need seven rows even if they share a reward.
void Config::LoadMerryChristmasRanking() {
    Load("ct_egg_ranking", Map(DictMerryChristmasRanking), [](const Row& row) {
        return MerryChristmasRanking{
            .rank = row.Key(),
            .reward_type_1 = row["reward_type_1"],
            .reward_icon_1 = row["reward_icon_1"],
            .reward_number_1 = row["reward_number_1"],
        };
    });
}

// Has a map of its own although the record type is that of the dragon-boat tasks, so the same task
// id can stand in both tables without a clash.
void Config::LoadMerryChristmasTask() { Load("ct_egg_task", Map(DictMerryChristmasTask), ReadFestivalTask); }

void Config::LoadMerryChristmasTips() {
    Load("ct_chrismas_tips", Map(DictMerryChristmasTips), [](const Row& row) {
        return MerryChristmasTips{
            .position_id = row.Key(),
            .title = row["title"],
            .description = row["description"],
        };
    });
}

// Here `index` comes from the column of that name, while the map's key is still the first cell.
// The two agree only if `index` is the first column or repeats its value. `GetConfigEggId`
// searches by the key, and `GetEggInnerId` returns the field.
void Config::LoadConfigEggTips() {
    Load("ct_egg_tips", Map(configEggTips), [](const Row& row) {
        return ConfigEggTips{
            .index = row["index"],
            .item = row["item"],
        };
    });
}

// All three sets of reward columns must be in the header, even if no rank gives a third reward,
// because each is asked for by name on every row.
void Config::LoadBigMonsterReward() {
    Load("ct_big_monster_ranking", Map(bigMonsterRewards), [](const Row& row) {
        return BigMonsterReward{
            .rank = row.Key(),
            .reward_type_1 = row["reward_type_1"],
            .reward_icon_1 = row["reward_icon_1"],
            .reward_number_1 = row["reward_number_1"],
            .reward_type_2 = row["reward_type_2"],
            .reward_icon_2 = row["reward_icon_2"],
            .reward_number_2 = row["reward_number_2"],
            .reward_type_3 = row["reward_type_3"],
            .reward_icon_3 = row["reward_icon_3"],
            .reward_number_3 = row["reward_number_3"],
        };
    });
}

void Config::LoadCardSys() {
    Load("ct_cardsys", Map(configCardSys), [](const Row& row) {
        return ConfigCardSys{
            .card_id = row.Key(),
            .card_star = row["card_star"],
            .card_type = row["card_type"],
            .card_icon = row["card_icon"],
            .card_name = row["card_name"],
            .card_description = row["card_description"],
        };
    });
}

// One row describes a whole season, with the season's version as its key.
void Config::LoadCardSysInfo() {
    Load("ct_cardsys_info", Map(configCardSysInfo), [](const Row& row) {
        return ConfigCardSysInfo{
            .season_ver = row.Key(),
            .groups_num = row["groups_num"],
            .season_reward = row["season_reward"],
            .type = row["type"],
        };
    });
}

// Apart from the mission id, every value is taken over as text, and nothing here checks that the
// pictures exist.
void Config::LoadConfigMonopoly() {
    Load("ct_monopoly", Map(configMonopolyDic), [](const Row& row) {
        return ConfigMonopoly{
            .missionId = row.Key(),
            .map = row["map"],
            .bg = row["bg"],
            .level_image = row["level_image"],
            .level_title = row["level_title"],
            .transfer_left_image = row["transfer_left_image"],
            .transfer_right_image = row["transfer_right_image"],
            .gift_image = row["gift_image"],
            .level_item_title_image = row["level_item_title_image"],
        };
    });
}

// `index` is a `competition_id`, not a position in the table.
std::shared_ptr<Config::ConfigCompetition> Config::GetCompetition(int32_t index) {
    return Lookup(Store().competition, index);
}

std::shared_ptr<Config::DuanWuTask> Config::GetDuanWuTask(int32_t taskId) {
    return Lookup(Store().DuanWuTasks, taskId);
}

std::shared_ptr<Config::NewShare> Config::GetNewShare(int32_t day_id) { return Lookup(Store().NewShares, day_id); }

std::shared_ptr<Config::MerryChristmas> Config::GetMerryChristmas(int32_t position_id) {
    return Lookup(Store().DictMerryChristmas, position_id);
}

std::shared_ptr<Config::MerryChristmasRanking> Config::GetMerryChristmasRanking(int32_t rank) {
    return Lookup(Store().DictMerryChristmasRanking, rank);
}

std::shared_ptr<Config::MerryChristmasTips> Config::GetMerryChristmasTtips(int32_t position_id) {
    return Lookup(Store().DictMerryChristmasTips, position_id);
}

std::shared_ptr<Config::BigMonsterReward> Config::GetBigMonsterReward(int32_t rank) {
    return Lookup(Store().bigMonsterRewards, rank);
}

// `itemId` is compared with the key of the card table, which is the `card_id`.
std::shared_ptr<Config::ConfigCardSys> Config::GetCardSys(int32_t itemId) {
    return Lookup(Store().configCardSys, itemId);
}

// Despite the parameter's name, the key here is the season's version, `season_ver`.
std::shared_ptr<Config::ConfigCardSysInfo> Config::GetCardSysInfo(int32_t itemId) {
    return Lookup(Store().configCardSysInfo, itemId);
}

// `rank` is matched against `missionId`, the key of the board-game table.
std::shared_ptr<Config::ConfigMonopoly> Config::GetConfigMonopoly(int32_t rank) {
    return Lookup(Store().configMonopolyDic, rank);
}

// Searches the egg tasks only; a dragon-boat task with the same id is reached through
// `GetDuanWuTask`.
std::shared_ptr<Config::DuanWuTask> Config::GetMerryChristmasTask(int32_t task_id) {
    return Lookup(Store().DictMerryChristmasTask, task_id);
}

// Goes from a row's key to its item. With a row whose first cell and `index` are 3 and whose
// `item` is 501, 3 gives 501.
int32_t Config::GetConfigEggId(int32_t id) { return FieldOr(Lookup(Store().configEggTips, id), &ConfigEggTips::item); }

// The way back: it matches on the field `item` instead of the key, so in the same row 501 gives 3.
int32_t Config::GetEggInnerId(int32_t itemId) {
    return FieldOr(Lookup(Store().configEggTips, &ConfigEggTips::item, itemId), &ConfigEggTips::index);
}

}  // namespace Fish
