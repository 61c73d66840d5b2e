/*
 * Checks the tables of artifacts, privileges, bosses and boss gifts in two ways: a row with a
 * value for each column must come back as the expected record, and rows with repeated keys, empty
 * cells or odd pieces must be handled by the rule of their table. The column strings serve both,
 * since TableOf builds rows from the same description that ExpectColumns checks. The loaded tables
 * are static, so a test sees what earlier ones in the process left until it loads again.
 */
#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/ondemand/artifacts.h"
#include "fishing/config/ondemand/boss_gifts.h"
#include "fishing/config/ondemand/bosses.h"
#include "fishing/config/ondemand/privileges.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

constexpr std::string_view kArtifact =
    "#item_id atlas_bundle template_bundle pop_up_face dock_icon_lobby dock_icon_fish "
    "#access_method[|] #choose_report main_bg_template empty_template equip_skin_template "
    "name_template_befall name_template_forge head_img empty_box_img frame_bg_template choose_title "
    "choose_text_title choose_icon privilege_name privilege_desc forge_level_cell_frame "
    "forge_icon_frame_img lottery_model lottery_anim_name light_template_normal light_template_big "
    "tripod_effect_path";
constexpr std::string_view kBossDrop = "#itemId ItemStr iconStr #DropType DockStr #IsFlyDock #MaxShowCount #dropTiming";
// The key is the name, the second column here, so that is the cell which gets the 7 used for the
// lookup.
constexpr std::string_view kMusic = "#priority name=7>'7'";
// An entry of the form name=>value stands for an empty cell and what it must give: x2 falls back
// to 0, but xscale2 to 1, so that an unset scale does not shrink the picture to nothing.
constexpr std::string_view kLegend =
    "#fish_id #fish_type fish_name atlas_name icon_name coming_atlas coming_icon %x1 %y1 %xscale1 %yscale1 x2=>0f "
    "%y2 xscale2=>1f %yscale2";
constexpr std::string_view kPrivileges = "#@ #PrivilegeID[_]";
constexpr std::string_view kAccess = "#method_id method_name atlas_bundle icon_name desc ?jump";

TEST(Artifacts, ReadTheirColumns) {
    ExpectColumns("ct_artifact_coming_ui", Config::CfgArtifactComing::LoadUIData,
                  Config::CfgArtifactComing::GetArtifactComingUI, kArtifact);
    ExpectColumns("ct_artifact_coming_access", Config::CfgArtifactComing::LoadAccessData,
                  Config::CfgArtifactComing::GetArtifactComingAccessMethod, kAccess);
}

// The order of the two loads matters: LoadUIData also empties the access methods, so
// LoadAccessData has to run after it for the methods to be there.
TEST(Artifacts, FallBackToTheDefaultAndKeepMethodsUntilTheNextUILoad) {
    using Coming = Config::CfgArtifactComing;
    // Neither item 1 nor the default item 3489 is loaded yet, so there is nothing to fall back to.
    EXPECT_THROW(Coming::GetArtifactComingUI(1), KeyError);

    ConfigFiles files;
    // Two loads with one row each: method 1 is still found after the second, so LoadAccessData
    // adds to the map instead of replacing it.
    for (const char* row : {"method_id=1 jump=01", "method_id=2"}) {
        files.Set("ct_artifact_coming_access", TableOf(kAccess, {row}));
        Coming::LoadAccessData();
    }
    // The jump cell holds 01, which does not count as true.
    EXPECT_FALSE(Require(Coming::GetArtifactComingAccessMethod(1), "The first method").Jump);

    // Both rows have the default item. The later one wins, and a request for item 1, which has no
    // row, returns it.
    files.Set("ct_artifact_coming_ui", TableOf(kArtifact, {"item_id=3489 head_img=old", "item_id=3489 head_img=new"}));
    Coming::LoadUIData();
    EXPECT_EQ(Coming::GetArtifactComingUI(1)->HeadImgName, "new");
    EXPECT_THAT(Coming::_artifactComingAccessMethodDic, IsEmpty());
}

TEST(Privileges, ReadTheirColumns) {
    // This lookup takes two keys, so the lambda fixes the second one to fit the single key that
    // ExpectColumns passes.
    ExpectColumns(
        "ct_artifact_privilege", Config::CfgArtifactPrivilege::LoadData,
        [](int item) { return Config::CfgArtifactPrivilege::GetTable(item, 101); },
        "#ItemId #Level #PrivilegeID #ChainPrivilegeID");
    // The item exists, but the second key matches none of its rows, which gives a null pointer and
    // not an exception.
    EXPECT_EQ(Config::CfgArtifactPrivilege::GetTable(7, 1), nullptr);
    // Pieces that are empty or not numbers are left out of the list: 3_x__5 gives 3 and 5.
    ExpectColumns("ct_cannon", Config::CfgCannonAddition::LoadData, Config::CfgCannonAddition::GetTable,
                  "#@ PrivilegeID=3_x__5>[3,5]");
    ExpectColumns("ct_forge_global_privilege", Config::CfgForgeGlobalPrivilege::LoadData,
                  Config::CfgForgeGlobalPrivilege::GetTable, "#GunLevelID $GunLevel PrivilegeID=>[]");
    ExpectColumns("ct_item_privilege", Config::CfgItemPrivilege::LoadData, Config::CfgItemPrivilege::GetTable,
                  "#ItemId #PrivilegeID");
    ExpectColumns("ct_vip_privilege", Config::CfgVipPrivilege::LoadData, Config::CfgVipPrivilege::GetTable,
                  kPrivileges);
    ExpectColumns("ct_wing", Config::CfgWingAddition::LoadData, Config::CfgWingAddition::GetTable, kPrivileges);
}

constexpr std::string_view kBossShow =
    "#@ #bossType bossName1 bossName2 bossDesc1 bossDesc2 bossHeadAtlas bossHead #battleState "
    "resLocation=BossShow/skin_12/a>'BossShow/Template/skin_12/a' bgMusic enterMusic bgImage %showTime ?canRotation "
    "?showSourceBtn ?showEnterRoomBtn #skinId %showUITime #skip_enter_anim ?show_bomb %bombCD img_bg video tag_name "
    "list_head_icon roomId=3||x|5>[3,5]";

TEST(Bosses, ReadTheirColumns) {
    ExpectColumns("ct_boss_show", Config::CfgBossShow::LoadData, Config::CfgBossShow::GetTable, kBossShow);
    ExpectColumns("ct_boss_drop", Config::CfgBossDrop::LoadData, FirstOf(Config::CfgBossDrop::_bossDropTables),
                  kBossDrop);
    ExpectColumns("ct_game_music", Config::CfgGameMusic::LoadData, Config::CfgGameMusic::GetMusicCfg, kMusic);
    ExpectColumns("ct_legend_task", Config::CfgLegendTask::LoadData, Config::CfgLegendTask::GetTable, kLegend);
}

// Pins down, table by table, which row survives when a key comes twice. Drops and music keep the
// later row and the two privilege tables the first, while the legend table refuses the second row
// and fails with the first still stored. The last string of a case, where there is one, is the
// message of that failure.
TEST(BossesAndPrivileges, KeepTheRuleOfTheirMapsForARepeatedKey) {
    using Drop = Config::CfgBossDrop::CfgBossDropTable;
    using Vip = Config::CfgVipPrivilege;
    using Wing = Config::CfgWingAddition;
    const StoredRows cases[] = {
        {"ct_boss_drop",
         Config::CfgBossDrop::LoadData,
         kBossDrop,
         {"itemId=5 ItemStr=a", "itemId=6 ItemStr=b", "itemId=5 ItemStr=c"},
         [] { return KeysAnd(Config::CfgBossDrop::_bossDropTables, &Drop::ItemStr); },
         "5='c';6='b';"},
        {"ct_game_music",
         Config::CfgGameMusic::LoadData,
         kMusic,
         {"name=m priority=1", "name=m priority=2"},
         [] { return KeysAnd(Config::CfgGameMusic::_bossMusicTables, &Config::CfgGameMusic::MusicData::priority); },
         "m=2;"},
        {"ct_legend_task",
         Config::CfgLegendTask::LoadData,
         kLegend,
         {"fish_id=5 fish_name=a", "fish_id=5 fish_name=b"},
         [] { return KeysAnd(Config::CfgLegendTask::_tables, &Config::CfgLegendTask::Table::FishName); },
         "5='a';",
         R"(ct_legend_task, line 3, column "fish_id": the key "5" is there already)"},
        {"ct_vip_privilege",
         Vip::LoadData,
         kPrivileges,
         {"@=7 PrivilegeID=1", "@=07 PrivilegeID=2"},
         [] { return KeysAnd(Vip::_vipLookup, &Vip::Table::PrivilegeList); },
         "7=[1];"},
        {"ct_wing",
         Wing::LoadData,
         kPrivileges,
         {"@=7 PrivilegeID=1", "@=07 PrivilegeID=2"},
         [] { return KeysAnd(Wing::_wingLookup, &Wing::Table::PrivilegeList); },
         "7=[1];"},
    };
    ExpectStored(cases);
}

// An empty battleState gives -1, an empty showUITime 2.5, and an empty roomId a list with one 0.
// The entries without a name stand where kBossShow has skip_enter_anim, show_bomb, bombCD and
// tag_name: here the header lacks these columns, and the record gets 0, false, 0 and none.
TEST(Bosses, FillInEmptyAndAbsentCells) {
    ExpectColumns("ct_boss_show", Config::CfgBossShow::LoadData, Config::CfgBossShow::GetTable,
                  "#@ #bossType bossName1 bossName2 bossDesc1 bossDesc2 bossHeadAtlas bossHead battleState=>-1 "
                  "resLocation=CannonSkin/TemplateVip/b>'CannonSkin/Template/b' bgMusic enterMusic bgImage "
                  "showTime=2.5>2.5f canRotation=>false showSourceBtn=>false showEnterRoomBtn=>false skinId=>0 "
                  "showUITime=>2.5f >0 >false >0f img_bg video >none list_head_icon roomId=>[0]");
}

// A path is rewritten only if it starts with one of the two folders, so a/BossShow/skin_1 stays as
// it is. Just one of the two rules is applied, but to each place where its folder occurs: the
// third case changes twice, while the fourth leaves its CannonSkin part alone. For rooms, an empty
// cell gives a single 0, but a cell with only a separator or junk gives an empty list.
TEST(Bosses, MoveTwoFoldersOfTemplatesAndSkipRoomsThatAreNoNumber) {
    const struct {
        std::string location, room;
        std::string shown;
    } cases[] = {
        {"BossShow/skin_12/a", "3|5", "'BossShow/Template/skin_12/a' [3,5]"},
        {"CannonSkin/TemplateVip/b", "3||x|5", "'CannonSkin/Template/b' [3,5]"},
        {"BossShow/skin_1/BossShow/skin_2", "", "'BossShow/Template/skin_1/BossShow/Template/skin_2' [0]"},
        {"BossShow/skin_1/CannonSkin/TemplateVip/c", "x", "'BossShow/Template/skin_1/CannonSkin/TemplateVip/c' []"},
        {"a/BossShow/skin_1", "|", "'a/BossShow/skin_1' []"},
        {"CannonSkin/Template/d", "-4|+6", "'CannonSkin/Template/d' [-4,6]"},
    };
    std::vector<std::string> rows;
    for (const auto& row : cases) rows.push_back("resLocation=" + row.location + " roomId=" + row.room);
    ConfigFiles files;
    files.Set("ct_boss_show", TableOf(kBossShow, rows));
    Config::CfgBossShow::LoadData();
    // The loop below indexes the tables by row number, so a wrong count has to end the test here.
    ASSERT_THAT(Config::CfgBossShow::_tables, SizeIs(std::size(cases)));
    for (size_t row = 0; row < std::size(cases); ++row) {
        const auto& show = *Config::CfgBossShow::_tables[row];
        EXPECT_EQ(Show(show.resLocation) + " " + Show(show.roomIds), cases[row].shown);
    }
}

// The versions and the bosses of a gift are two files filled by one LoadData, so the same function
// is checked once for each file. The leading entry without a column is a field of the record that
// the table does not fill. In the last table the positions are lists of numbers split at a slash.
TEST(BossGifts, ReadTheirColumns) {
    ExpectColumns("ct_boss_gift_versioninfo", Config::CfgBossGift::LoadData,
                  FirstOf(Config::CfgBossGift::_bossgift_versions_dict),
                  ">'' title activity_atlas activity_sprite avatar dock_hall_sprite dock_game_sprite %lihui_pos_x "
                  "%lihui_pos_y");
    ExpectColumns("ct_boss_gift_bossinfo", Config::CfgBossGift::LoadData,
                  FirstOf(Config::CfgBossGift::_bossgift_bosses_dict),
                  ">0 fish_book_atlas fish_book_sprite multiple name");
    ExpectColumns("ct_zsgift_one_versioninfo", Config::CfgZSGiftOne::LoadData,
                  FirstOf(Config::CfgZSGiftOne::_zsgift_one_versions_dict),
                  ">'' title activity_atlas activity_sprite avatar_boss_tab dock_hall_sprite dock_game_sprite "
                  "ui_type");
    ExpectColumns("ct_zsgift_one_bossinfo", Config::CfgZSGiftOne::LoadData,
                  FirstOf(Config::CfgZSGiftOne::_zsgift_one_bosses_dict),
                  ">'' fish_book_atlas fish_book_sprite icon_catch_target name");
    ExpectColumns("ct_zhanshen_gift2", Config::CfgZhanShenGift2::LoadData,
                  Config::CfgZhanShenGift2::GetZhanShenGiftTable,
                  "VersionName HeroLiHuiAtlasName HeroEffectName HeroNameAtlas SuiPianName HeroName "
                  "%HeroLiHuiAtlasPos[/] %HeroNameAtlasPos[/]");
}

}  // namespace
