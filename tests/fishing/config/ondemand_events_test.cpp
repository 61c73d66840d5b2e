/*
 * Feeds the on-demand config classes small tables made in the test and checks what their static
 * storage and lookups hold afterwards. A column string such as kDay serves twice: ExpectColumns
 * checks a load against it, and TableOf builds rows from it, where "name=value" sets one cell and
 * the columns left out get a default. ConfigFiles supplies the table under its file name, the
 * class's load runs, and then the storage or a lookup is examined. A load works on whatever an
 * earlier load left in the static storage, so the order of steps inside a test matters.
 */
#include <set>

#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/ondemand/activities.h"
#include "fishing/config/ondemand/check_in.h"
#include "fishing/config/ondemand/collections.h"
#include "fishing/config/ondemand/features.h"
#include "fishing/config/ondemand/gifts.h"
#include "fishing/config/ondemand/team_buying.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

constexpr std::string_view kDay = "#day #item $item_count $item_count2 $item_count3 $item_count4 chengyu";
// The InnateTree rows leave node_id out and so share its default, 7. That puts both rows under one
// node, where they differ by position.
constexpr std::string_view kInnate = "#node_id icon #level #cost #node_type #property_add #item_id $item_num";
// A row that does not mention isOpen counts as open, because its default is 1. The
// ClosedRowsAreNotRead test relies on this for its empty row.
constexpr std::string_view kSmallGame =
    "#id name isOpen=1>1 videoName %delayTime %posX %posY %posZ #star #scoreFlag $score";
constexpr std::string_view kUpdateGift =
    "TitleName=t>'t' TitleIconName=7>'7' PlayerIconName[/] %PlayerScale ?IsOverTurn %BgPos[,] %EffectPos[,] "
    "%PlayerPos[,] %PanelsPos[,]";
constexpr std::string_view kMiniGame =
    "mini_game_server_key icon tips name desc #itemId bgm festival_bgm anni4_enter_icon";
constexpr std::string_view kMallGift =
    "#sub_gift_id #gift_id card_name card_headline card_subtitle card_bg card_slogan card_reward_display window_root "
    "window_name";
constexpr std::string_view kMallShop =
    "#sub_gift_id #gift_id desc product_id #price main_title sub_title icon reward_des card_name";
constexpr std::string_view kModule = "#serial_number functionID name #Regular_users #New_usersA #New_usersB ?fish_show";
// Rows built from this string get Ids that count up from 7, so three rows become 7, 8 and 9. The
// TeamBuying test tells rows apart by these numbers.
constexpr std::string_view kStatus =
    "#@ person_title %person_bonus %person_probability %real_timelimit_min %real_timelimit_max "
    "%display_time";

TEST(Gifts, ReadTheirColumns) {
    ExpectColumns("ct_update_gift_client", Config::CfgUpdateGift::LoadData, Config::CfgUpdateGift::GetUpdateGiftTable,
                  kUpdateGift);
    ExpectColumns("ct_pmx_xianding_gift", Config::CfgPmxXianDingGift::LoadData,
                  Config::CfgPmxXianDingGift::GetPmxGiftTable, "HeroImageName %HeroImagePos[/]");
    ExpectColumns("ct_fuxing_gift", Config::CfgFuXingGift::LoadData, Config::CfgFuXingGift::GetFuXingGiftTable,
                  "ActivityId MainTemplateName FishDockIconName");
    // This LoadData takes the file name as an argument, so a lambda binds it to give ExpectColumns
    // a load without parameters, like the others.
    ExpectColumns(
        "ct_tab", [] { Config::CfgGiftMallGift::LoadData("ct_tab"); }, Config::CfgGiftMallGift::GetGiftInfo, kMallGift);
    ExpectColumns("ct_gift_mall_shop", Config::CfgGiftMallShop::LoadData, Config::CfgGiftMallShop::GetGiftInfo,
                  kMallShop);

    // This table is written out by hand because the test needs two rows with the same item_id and
    // different texts.
    ConfigFiles files;
    files.SetTable("ct_zhenbaoge_sell_item", "row item_id zhenbaoge_bag_desc\na 3001 first\nb 3001 second");
    // The second row repeats 3001, so the load throws at that row. The first row was stored by
    // then and stays: a failed load leaves the rows before the bad one in place, and the repeated
    // key does not overwrite "first" with "second".
    EXPECT_THROW(Config::CfgZhenBaoGeBagSell::LoadData(), KeyError);
    EXPECT_THAT(Config::CfgZhenBaoGeBagSell::_passDatas, ElementsAre(Pair(3001, "first")));
}

TEST(OnDemandRows, AreReadCellByCellInTheOrderOfTheirTable) {
    // Each row spoils two cells at once, so the column named in the error shows at which of them
    // the load stopped. In both cases it is the cell that stands later in the column string:
    // IsOverTurn and not PlayerScale, score and not scoreFlag. Reordering the reads in a loader
    // can therefore break this test even when good tables still load the same.
    const struct {
        std::string file;
        void (*load)();
        std::string_view columns;
        std::string row;
        std::string failing;
    } cases[] = {
        {"ct_update_gift_client", Config::CfgUpdateGift::LoadData, kUpdateGift, "PlayerScale=x IsOverTurn=x",
         "IsOverTurn"},
        {"ct_small_game_center", Config::CfgSmallGameCenter::LoadData, kSmallGame, "scoreFlag=x score=x", "score"},
    };
    for (const auto& [file, load, columns, row, failing] : cases) {
        SCOPED_TRACE(file);
        ConfigFiles files;
        files.Set(file, TableOf(columns, {row}));
        // The function pointer itself is passed to the matcher, which calls it and looks at the
        // message of the FormatError.
        EXPECT_THAT(load, ThrowsMessage<FormatError>(HasSubstr("column \"" + failing + "\"")));
    }
}

TEST(ActivityPanels, ReadTheirColumns) {
    ExpectColumns("ct_anniversary_game", Config::CfgAnniversaryGame::LoadData,
                  Config::CfgAnniversaryGame::GetMiniGameInfo, kMiniGame);
    ExpectColumns("ct_dragon_wish", Config::CfgDragonWish::LoadData, Config::CfgDragonWish::GetTable,
                  "#star_num #red_item_id #red_item_count #purple_item_id #purple_item_count #blue_item_id "
                  "#blue_item_count #green_item_id #green_item_count #gold_num");
    ExpectColumns("ct_dragon_wish_big_icon", Config::CfgDragonWishBigIcon::LoadData,
                  Config::CfgDragonWishBigIcon::GetTable,
                  "#item_id dir icon_name %scale_x %scale_y %offset_x %offset_y small_icon_name");
    ExpectColumns("ct_grow_help_new", Config::CfgGrowHelpNew::LoadData, Config::CfgGrowHelpNew::GetGrowHelpTable,
                  "ActivityId BigTitleName SmallTitleName FishDockIcon TicketName TabTemplateNames[/] TabNames[/] "
                  "BossNames[/] LotteryBossAtlas[/] DropBossAtlas[/] TicketAtlas[/] TabRedDotKey[/] "
                  "#DropBossGoCatchRoomId[/] %LotteryBossPosAndScale[/] %LotteryBossNamePos[/] "
                  "%TaskBossPosAndScale[/] %TaskBossNamePos[/] %CheckBossPosAndScale[/] %DropBossPosAndScale[/] "
                  "%DropBossNamePos[/]");
    ExpectColumns("ct_collect_hall", Config::CfgCollectHall::LoadData, Config::CfgCollectHall::GetCollectHallTable,
                  "#ID Name AtlasName SpriteName %Scale");
    ExpectColumns("ct_longka", Config::CfgLongKa::LoadData, Config::CfgLongKa::GetLongKaTable,
                  "#ID Name SpriteName ThemeName ThemeDesc CardDesc #BigRoomId");
    ExpectColumns("ct_module_unlock", Config::CfgModuleUnlock::LoadData, Config::CfgModuleUnlock::GetUnlockInfo,
                  kModule);
    ExpectColumns(
        "ct_calendar", [] { Config::Cfg3rdCheckIn::LoadData("ct_calendar"); }, Config::Cfg3rdCheckIn::GetCheckInInfo,
        "#level day n_item $n_count e_item1 $e_count1");
}

TEST(GiftsAndPanels, RefuseARepeatedKey) {
    using Mall = Config::CfgGiftMallGift;
    using Shop = Config::CfgGiftMallShop;
    using Game = Config::CfgAnniversaryGame;
    using Module = Config::CfgModuleUnlock;
    const StoredRows cases[] = {
        {"ct_anniversary_game",
         Game::LoadData,
         kMiniGame,
         {"mini_game_server_key=5 name=1", "mini_game_server_key=5 name=2"},
         [] { return KeysAnd(Game::_miniGameData, &Game::ConfigData::Name); },
         "5='1';",
         R"(ct_anniversary_game, line 3, column "mini_game_server_key": the key "5" is there already)"},
        {"ct_tab",
         [] { Mall::LoadData("ct_tab"); },
         kMallGift,
         {"sub_gift_id=5 gift_id=1 card_name=1", "sub_gift_id=6 gift_id=1 card_name=3", "sub_gift_id=5 card_name=2"},
         [] { return KeysAnd(Mall::_tabInfoDic, &Mall::GiftInfo::CardName); },
         "5='1';6='3';",
         R"(ct_tab, line 4, column "sub_gift_id": the key "5" is there already)"},
        {"ct_gift_mall_shop",
         Shop::LoadData,
         kMallShop,
         {"sub_gift_id=5 card_name=1", "sub_gift_id=5 card_name=2"},
         [] { return KeysAnd(Shop::_tabInfoDic, &Shop::GiftInfo::CardName); },
         "5='1';",
         R"(ct_gift_mall_shop, line 3, column "sub_gift_id": the key "5" is there already)"},
        {"ct_module_unlock",
         Module::LoadData,
         kModule,
         {"serial_number=5 name=1", "serial_number=5 name=2"},
         [] { return KeysAnd(Module::_unlockInfoDict, &Module::UnlockInfo::Desc); },
         "5='1';",
         R"(ct_module_unlock, line 3, column "serial_number": the key "5" is there already)"},
    };
    ExpectStored(cases);
}

// Loading the 31-day table clears the 30-day storage as well, while loading the 30-day table
// leaves the 31-day storage alone. The two loads are thus not interchangeable, and their order
// here is part of the test.
TEST(StarCheckin, TheLongMonthEmptiesTheShortOne) {
    using Star = Config::CfgStarCheckin;
    ExpectColumns("ct_star_checkin_days_30", Config::CfgStarCheckin::LoadData30,
                  FirstOf(Config::CfgStarCheckin::_tables30), kDay);
    // The list and the lookup by day must hold the same record. The row was built with the default
    // day, 7, which is why 7 is the key.
    EXPECT_EQ(Star::_daysLookUp30.at(7), Star::_tables30.at(0));
    ExpectColumns("ct_star_checkin_days_31", Config::CfgStarCheckin::LoadData31,
                  FirstOf(Config::CfgStarCheckin::_daysLookUp31), kDay);
    // One 30-day row was in this list until LoadData31 ran just above.
    EXPECT_THAT(Star::_tables30, IsEmpty());

    ConfigFiles files;
    // Both rows claim day 12, so the second one fails on the lookup key.
    files.Set("ct_star_checkin_days_30", TableOf(kDay, {"day=12", "day=12"}));
    EXPECT_THROW(Star::LoadData30(), KeyError);
    // The size is 1 and not 2, so the repeated row is refused before it reaches the list.
    // Appending to the list ahead of the lookup would leave two rows here.
    EXPECT_THAT(Star::_tables30, SizeIs(1));
    // This is the row that LoadData31 stored earlier in the test. It survives even a 30-day load
    // that fails.
    EXPECT_THAT(Star::_tables31, SizeIs(1));
}

TEST(StarCheckin, AnAmountOutsideEveryRangeGetsTheLastIcon) {
    // With no rows there is no last icon to fall back on, so the lookup throws. This has to run
    // before the first load fills the table.
    EXPECT_THROW(Config::CfgStarCheckinIcon::GetIconNameByNum(1), IndexError);
    ConfigFiles files;
    // The ranges of A and B overlap from 50 to 100, the upper bound of B does not fit in 32 bits,
    // and the range of C lies wholly below zero, so that C is reached by the fallback and not by a
    // match.
    files.SetTable("ct_star_checkin_icon", "id chip_down chip_up icon_name\n1 0 100 A\n2 50 5000000000 B\n3 -9 -5 C");
    Config::CfgStarCheckinIcon::LoadData();
    // The lower bound belongs to a range and the upper one does not: 0 gives A, while 100 is past
    // A and gives B. An amount in two ranges gets the earlier row, so 99 gives A although B starts
    // at 50. 5,000,000,000 is just past B, and -1 is above C's upper bound of -5, so neither lies
    // in a range and both get the last row's icon.
    for (const auto& [amount, icon] : {std::pair{0L, "A"}, {99, "A"}, {100, "B"}, {5'000'000'000, "C"}, {-1, "C"}}) {
        EXPECT_EQ(Config::CfgStarCheckinIcon::GetIconNameByNum(amount), icon) << amount;
    }
    ExpectColumns("ct_star_checkin_icon", Config::CfgStarCheckinIcon::LoadData,
                  FirstOf(Config::CfgStarCheckinIcon::_tables), "$chip_down $chip_up icon_name");
}

TEST(InnateTree, CountsLevelsByPosition) {
    using Innate = Config::CfgSeasonEquipmentInnate;
    ExpectColumns("ct_season_equipment_innate", Config::CfgSeasonEquipmentInnate::LoadData,
                  FirstOf(Config::CfgSeasonEquipmentInnate::_tables), kInnate);

    ConfigFiles files;
    // The levels 3 and 1 are out of step with the row positions 1 and 2 on purpose. The second row
    // has an empty item_id beside an item_num that is not a number.
    files.Set("ct_season_equipment_innate", TableOf(kInnate, {"level=3", "level=1 item_id= item_num=x"}));
    Innate::LoadData();
    // The second argument is a position counted from 1, not the value of the level column:
    // position 2 is the second row, whose Level is 1.
    EXPECT_EQ(Innate::GetTable(7, 2)->Level, 1);
    // The "x" in item_num neither fails the load nor shows up, because the amount stays 0 when the
    // row has no item.
    EXPECT_EQ(Innate::GetTable(7, 2)->ItemNum, 0);
    // An unknown node gives null, but a known node with a position outside 1 to 2 throws, as the
    // next two lines check. Callers have to handle both outcomes.
    EXPECT_EQ(Innate::GetTable(9, 1), nullptr);
    EXPECT_THROW(Innate::GetTable(7, 0), IndexError);
    EXPECT_THROW(Innate::GetTable(7, 3), IndexError);
}

TEST(SmallGames, ClosedRowsAreNotRead) {
    ExpectColumns("ct_small_game_center", Config::CfgSmallGameCenter::LoadData,
                  FirstOf(Config::CfgSmallGameCenter::_dataGameCenters), kSmallGame);

    ConfigFiles files;
    // The first row is closed and also has an empty delayTime; the second takes every default and
    // is open. One stored row out of two means that the closed one was skipped.
    files.Set("ct_small_game_center", TableOf(kSmallGame, {"isOpen=0 delayTime=", ""}));
    Config::CfgSmallGameCenter::LoadData();
    EXPECT_THAT(Config::CfgSmallGameCenter::_dataGameCenters, SizeIs(1));
}

TEST(TeamBuying, ReadsItsColumns) {
    ExpectColumns("ct_team_buying_gift", Config::CfgTeamBuyingGift::LoadData, Config::CfgTeamBuyingGift::GetTable,
                  "#@ #gift_level content0_coin $content0_coin_number content1 $content1_number content2 "
                  "$content2_number content3 $content3_number content4 $content4_number #purchase_limit "
                  "%gift_discount");
    ExpectColumns("ct_team_buying_status", Config::CfgTeamBuyingStatus::LoadData, Config::CfgTeamBuyingStatus::GetTable,
                  kStatus);
    ExpectColumns("ct_team_buying_title", Config::CfgTeamBuyingTitle::LoadData, Config::CfgTeamBuyingTitle::GetTable,
                  "#@ team_title_name %team_bonus %team_probability #team_timelimit_min #team_timelimit_max");
}

TEST(TeamBuying, PicksAnyRowOrTheEarliestBest) {
    using Status = Config::CfgTeamBuyingStatus;
    // An empty table makes both picks throw instead of answering none, so callers need loaded
    // rows. These checks come before the load for that reason.
    EXPECT_THROW(Status::GetRandomTable(), IndexError);
    EXPECT_THROW(Status::GetMaxForBonus(), IndexError);

    ConfigFiles files;
    files.Set("ct_team_buying_status", TableOf(kStatus, {"person_bonus=-2", "person_bonus=-1", "person_bonus=0"}));
    Status::LoadData();
    // The rows are 7, 8 and 9 with bonuses -2, -1 and 0. The answer is the first row, 7, although
    // row 9 has the largest number, so a table without a positive bonus does not follow the plain
    // maximum.
    EXPECT_EQ(Status::GetMaxForBonus()->Id, 7);
    files.Set("ct_team_buying_status", TableOf(kStatus, {"person_bonus=0.5", "person_bonus=0.8", "person_bonus=0.8"}));
    Status::LoadData();
    // Rows 8 and 9 tie at 0.8 and the earlier one wins. A comparison that also replaced the best
    // row on equality would give 9.
    EXPECT_EQ(Status::GetMaxForBonus()->Id, 8);

    std::set<int> picked;
    // If the three rows are equally likely, the chance that 200 draws miss one is about 3 *
    // (2/3)^200, less than 1 in 10^34, so the test is random but does not fail by chance in
    // practice.
    for (int draw = 0; draw < 200; ++draw) picked.insert(Status::GetRandomTable());
    EXPECT_THAT(picked, ElementsAre(7, 8, 9));
}

}  // namespace
