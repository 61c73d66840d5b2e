/*
 * Loads small made-up tables into the achievement, asset tag and atlas configurations and compares
 * what their lookups return. Static tables are filled by calling LoadData, which can be repeated,
 * while the achievement lists load themselves on the first successful Instance call and then keep
 * their contents. The column strings describe a table and the expected record together, and
 * TableOf reuses them to build rows in which only the named cells are chosen.
 */
#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/ondemand/achievement_lists.h"
#include "fishing/config/ondemand/achievements.h"
#include "fishing/config/ondemand/assets.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

constexpr std::string_view kTag =
    "function_tag function_name download_method=1>1 #weapon_unlock #download_priority_a "
    "#download_priority_b sub_asset_name_a sub_asset_name_b #sub_asset_priority_a "
    "#sub_asset_priority_b";
constexpr std::string_view kStage = "#type2 id=7>7 #reward_id $count ?big $total";
const std::string kAchievement =
    "$id title sub_title desc target $total #achievement_point secondary #reward_id $count folder bg"
    " ";
// An entry that starts with > names no column; it gives the value expected in a field that this
// table does not fill.
const std::string kPlain = kAchievement + ">'' >0 >0 >(0,0,0) >(1,1,1) #transform";

TEST(AchievementTables, ReadTheirColumns) {
    ExpectColumns("ct_achievement_rewards_new", Config::CfgAchievementRewards::LoadData,
                  Config::CfgAchievementRewards::GetAchievementsInfo,
                  "$id secondary $total #icon >0L #achievement_point");
    ExpectColumns("ct_achievement_stage_reward", Config::CfgAchievementStageReward::LoadData,
                  Config::CfgAchievementStageReward::GetStageInfo, kStage);
    ExpectShown("ct_achievement_activity_new", kPlain,
                [] { return Show(Fish::ConfigAchievementActivity::Instance().GetAchievementsInfo(7)); });
    // The position cell holds seven numbers and feeds two vectors: the first three give (1,2,3),
    // the next three (4,5,6), and the seventh is ignored. An icon cell of 10023 is expected as 23,
    // and -1 as 0.
    ExpectShown(
        "ct_achievement_fish_new",
        kAchievement + "desc1 item_icon1=10023>23 item_icon2=-1>0 position=1|2|3|4|5|6|7>(1,2,3) >(4,5,6) #transform",
        [] { return Show(Fish::ConfigAchievementFish::Instance().GetAchievementsInfo(7)); });
}

TEST(AchievementTables, AListIsNotServedUntilItHasLoadedWhole) {
    ConfigFiles files;
    files.Set("ct_achievement_career_new", TableOf(kPlain, {"id=1", "id=x"}));
    // The row with id 1 is good, but the bad id after it fails the whole list, and the next
    // Instance call reads the file afresh.
    EXPECT_THROW(Fish::ConfigAchievementCareer::Instance(), FormatError);

    files.Set("ct_achievement_career_new", TableOf(kPlain, {"id=1 secondary=a", "id=2 secondary=a"}));
    EXPECT_NE(Fish::ConfigAchievementCareer::Instance().GetAchievementsInfo(2), nullptr);
    files.Remove("ct_achievement_career_new");
    // The file is gone, yet the list still answers because it is not read again. Both rows have
    // the secondary value a, and the first one is returned.
    EXPECT_EQ(Fish::ConfigAchievementCareer::Instance().GetAchievementsInfo("a")->Id, 1);
}

TEST(AchievementTables, GroupStagesAndReadJumpsWithoutAHeader) {
    ConfigFiles files;
    files.Set("ct_achievement_stage_reward", TableOf(kStage, {"type2=1 id=12", "type2=2 id=20", "type2=1 id=11"}));
    Config::CfgAchievementStageReward::LoadData();
    // Loading twice shows that groups are rebuilt: group 1 holds 12 and 11 once each, in file
    // order. A group that does not exist gives a list with a single 0.
    Config::CfgAchievementStageReward::LoadData();
    EXPECT_EQ(Show(Config::CfgAchievementStageReward::GetGroupInfo(1)), "[12,11]");
    EXPECT_EQ(Show(Config::CfgAchievementStageReward::GetGroupInfo(3)), "[0]");

    files.SetTable("ct_achievement_jump", "1001 5 note\r\n \n1001 6\n1002\n");
    EXPECT_THAT(Config::ConfigAchievementJump::LoadData,
                ThrowsMessage<FormatError>(HasSubstr("ct_achievement_jump, line 4, column 2")));
    EXPECT_THAT(Config::ConfigAchievementJump::_jumpList, ElementsAre(Pair(1001, 5)));
}

TEST(AssetTags, AreSortedByDownloadMethod) {
    using Tags = Config::CfgAssetUpdateTag;
    ExpectColumns("ct_asset_update_tag", Config::CfgAssetUpdateTag::LoadData,
                  FirstOf(Config::CfgAssetUpdateTag::_normalTables), kTag);

    ConfigFiles files;
    // Both rows with method 3 go to the room list, and one of the methods 0, 2 and 4 reaches none
    // of the four lists. The normal list is empty although the check above filled it, so a load
    // clears old entries.
    files.Set("ct_asset_update_tag", TableOf(kTag, {"download_method=3", "download_method=0", "download_method=4",
                                                    "download_method=2", "download_method=3"}));
    Tags::LoadData();
    EXPECT_THAT((std::array{Tags::_discardTables, Tags::_normalTables, Tags::_silentTables, Tags::_roomTables}),
                ElementsAre(SizeIs(1), SizeIs(0), SizeIs(1), SizeIs(2)));

    // The unlock level only goes down: 10 becomes 5, and the later 8 is ignored. Adding the same
    // tag twice keeps one.
    Tags::SubAssetInfo info{.WeaponUnlock = 10};
    for (const int level : {5, 8}) {
        info.SetWeaponUnlock(level);
        info.AddTag("boss");
    }
    EXPECT_EQ(Show(info), "{'','',5,0,['boss']}");
}

TEST(Atlases, NameTheFirstExtensionThatHoldsASprite) {
    ConfigFiles files;
    // A line with an @ name opens an atlas and the lines after it are its sprites. A lone carriage
    // return also ends a line, so a@2 is an atlas of its own. Sprite x is under both a@1 and a@2,
    // and the first is returned.
    files.Set("Assets/GameRes/Config/atlas_ext", "stray\na@1\r\nx\ra@2\ny\n \nx\nb@1\nw\na@1\nz \n");
    Config::CfgAtlas::LoadData();
    files.Remove("Assets/GameRes/Config/atlas_ext");
    // A failed load leaves the earlier atlases in place, and the lookups below depend on that.
    EXPECT_THROW(Config::CfgAtlas::LoadData(), IoError);

    for (const auto& [sprite, atlas] :
         {std::pair{"x", "a@1"}, {"y", "a@2"}, {"z ", "a@1"}, {"z", "a"}, {"w", "a"}, {"stray", "a"}}) {
        // "z " is found only with its trailing space. A sprite listed before the first atlas, or
        // only under b@1, gives the plain name a.
        EXPECT_EQ(Config::CfgAtlas::CheckExtension("a", sprite), atlas) << sprite;
    }
    EXPECT_EQ(Config::CfgAtlas::CheckExtension("c", "x"), "c");
}

}  // namespace
