/*
 * Checks how the tables for lotteries, tasks and seasonal events become records, and what the
 * lookups on those records return. Most cases give a table name, a getter and a column list to the
 * local helper, which writes one generated row with key 7, loads the store and compares the record
 * field by field. The store outlives the helper's files, so assertions placed after a helper call
 * read the row which that call loaded. The last test writes its own tables, because choosing
 * between rows needs more than one.
 */
#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/lotteries.h"
#include "fishing/config/seasons.h"
#include "fishing/config/tasks.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

// Hands over `Config::Init` uncalled, since the check loads the table once and then again for each
// flag column. A getter that cannot take an integer is called with the text "7" instead.
void Expect(const std::string& file, auto fetch, std::string_view columns) {
    ExpectColumns(file, Config::Init, fetch, columns);
}

TEST(Lotteries, ReadTheirColumns) {
    Expect("ct_lottery", Config::GetLottery,
           "#@ $threshold_value #prize1 #prize2 #prize3 #prize4 #prize5 #prize6 prize1_icon prize2_icon "
           "prize3_icon prize4_icon prize5_icon prize6_icon $prize1_number $prize2_number $prize3_number "
           "$prize4_number $prize5_number $prize6_number");
    // Sample values are 100 plus the position in the column list, so the expected numbers follow
    // from the layout. prize1 is at position 2 and holds 102, prize1_icon is at 8 and holds 108,
    // and prize1_number is at 14 and holds 114. Inserting a column into the list above shifts all
    // three bases.
    for (int prize = 1; prize <= 6; ++prize) {
        const std::string index = fmt::format("prize{}", prize);
        EXPECT_EQ(Config::GetLotterPrize(7, index), 101 + prize);
        EXPECT_EQ(Config::GetLotteryPrizeIcon(7, index), std::to_string(107 + prize));
        EXPECT_EQ(Config::GetLotteryPrizeNum(7, index), 113 + prize);
    }
    // An unknown prize name and a missing row both give 0 instead of throwing.
    EXPECT_EQ(Config::GetLotterPrize(7, "prize7"), 0);
    EXPECT_EQ(Config::GetLotterPrize(8, "prize1"), 0);

    // The layout matches ct_lottery, but the threshold and the prize numbers are 32-bit here, so
    // the shown values carry no L suffix. prize2_number is at position 15, hence 115 below.
    Expect("ct_lottery_union", Config::GetLotteryUnion,
           "#@ #threshold_value #prize1 #prize2 #prize3 #prize4 #prize5 #prize6 prize1_icon prize2_icon "
           "prize3_icon prize4_icon prize5_icon prize6_icon #prize1_number #prize2_number #prize3_number "
           "#prize4_number #prize5_number #prize6_number");
    EXPECT_EQ(Config::GetLotteryUnionPrizeNum(7, "prize2"), 115);
    Expect("ct_lucky_turntable", Config::GetTurnTable, "#@ item_id #number #probability #cycle_upper_limit icon");
    Expect("ct_mini_game1", Config::GetMiniGame1, "#@ #Min_Gold #Unlock_weapon");
    Expect("ct_mini_game2", Config::GetMiniGame2, "#@ #min_gold #unlock_weapon");
}

TEST(Tasks, ReadTheirColumns) {
    Expect("ct_match_task", Config::GetMatchTask,
           "#@ #quest_lvl #quest_scene #quest_time #target1 #number1 target1_icon #target2 #number2 "
           "target2_icon #target3 #number3 target3_icon #reward");
    Expect("ct_daily_quest", Config::GetDailyQuest,
           "#@ quest_description #quest_activevalue #quest_goal #quest_available quest_icon");
    Expect("ct_dailyquest_lucky", Config::GetDailyQuestLucky, "#@ #item_id $number #probability %icon_scale icon");
    // The list follows the order of the record's fields, which is why reward2_number comes before
    // reward1_icon. The file itself is written in another order.
    Expect("ct_dailyquest_reward", Config::GetDailyQuestReward,
           "#@ #active_value #reward1_type $reward1_number $reward2_number reward1_icon #reward2_type "
           "reward2_icon");
    Expect("ct_newbie_task", Config::GetNewbieTask, "#@ target #number #reward $reward_number reward_icon");
    Expect("ct_rebate_task", Config::GetRebateTask,
           "#@ #accumulative_amount reward1_type reward2_type reward3_type $reward1_number $reward2_number "
           "$reward3_number reward1_icon reward2_icon reward3_icon tips1 tips2 tips3");
    EXPECT_EQ(Config::GetRebateTaskTips2(7), "112");
    // For a missing row this getter gives no value, while the next one gives an empty text
    // although its column is an integer. Callers have to test for each differently.
    EXPECT_EQ(Config::GetRebateTaskTips2(8), std::nullopt);
    EXPECT_EQ(Config::GetAccumulativeAmount(8), "");
    // Three files feed one lookup. The key has no type mark, so it is a text and the row is
    // fetched as "7".
    for (const char* file : {"ct_achievement_career", "ct_achievement_fish", "ct_achievement_activity"}) {
        Expect(file, Config::GetAchievement, "@ sub_title title desc target");
    }
}

TEST(Seasons, ReadTheirColumns) {
    Expect("ct_competition", Config::GetCompetition,
           "#@ #competition_type competition_starttime competition_endtime competition_signuptime "
           "#competition_ticket #competition_length #competition_bullet_number #dailygoal_1 #reward_1_type "
           "$reward_1_number #dailygoal_2 #reward_2_type $reward_2_number");
    constexpr std::string_view kTask =
        "#@ task_description #task_viplimit #task_goal #task_weaponlvl #reward $reward_number reward_icon";
    Expect("ct_duanwu_task", Config::GetDuanWuTask, kTask);
    Expect("ct_egg_task", Config::GetMerryChristmasTask, kTask);
    Expect("ct_newshare", Config::GetNewShare, "#@ #gift_id #number #item_id icon item_describe");
    Expect("ct_egg", Config::GetMerryChristmas, "#@ #item_id_1 #number_1 #egg_lv_1 icon_1 #gold %icon_scale");
    Expect("ct_egg_ranking", Config::GetMerryChristmasRanking, "#@ #reward_type_1 reward_icon_1 $reward_number_1");
    Expect("ct_chrismas_tips", Config::GetMerryChristmasTtips, "#@ title description");
    Expect("ct_big_monster_ranking", Config::GetBigMonsterReward,
           "#@ #reward_type_1 reward_icon_1 #reward_number_1 #reward_type_2 reward_icon_2 #reward_number_2 "
           "#reward_type_3 reward_icon_3 #reward_number_3");
    Expect("ct_cardsys", Config::GetCardSys, "#@ #card_star #card_type card_icon card_name card_description");
    Expect("ct_cardsys_info", Config::GetCardSysInfo, "#@ #groups_num #season_reward #type");
    Expect("ct_monopoly", Config::GetConfigMonopoly,
           "#@ map bg level_image level_title transfer_left_image transfer_right_image gift_image "
           "level_item_title_image");
}

// Covers the getters that choose between two tables or between several matching rows.
TEST(ActivityLookups, PickTheRightRow) {
    ConfigFiles files;
    files.SetTable("ct_mini_game1", "id Min_Gold Unlock_weapon\n1 11 12\n2 21 22\n3 31 32");
    files.SetTable("ct_mini_game2", "id min_gold unlock_weapon\n1 41 42\n2 51 52\n3 61 62");
    files.SetTable("ct_egg_tips", "id index item\n1 10 500\n2 20 500");
    files.SetTable("ct_achievement_career", "id sub_title title desc target\na s career d t");
    files.SetTable("ct_achievement_fish", "id sub_title title desc target\na s fish d t");
    Config::Init();

    // The argument selects both the table and the row: 1 reads row 1 of ct_mini_game1, and 2 reads
    // row 2 of ct_mini_game2. For 3 the result is 0 although both files have a row 3.
    EXPECT_EQ(Config::GetMinGold(1), 11);
    EXPECT_EQ(Config::GetUulockWeapon(2), 52);
    EXPECT_EQ(Config::GetMinGold(3), 0);
    EXPECT_EQ(Config::GetConfigEggId(2), 500);
    // Both rows hold item 500, and the first one in the file wins, giving index 10 and not 20.
    EXPECT_EQ(Config::GetEggInnerId(500), 10);
    // The key "a" is in two achievement files, and the career entry takes precedence over the fish
    // entry.
    EXPECT_EQ(Config::GetAchievement("a")->title, "career");
}

}  // namespace
