/*
 * Checks the tables for fish, player profiles and the shop. Almost every case is a column list
 * that the shared helper turns into a single row with key 7 and compares with the loaded record,
 * and a few getters are then tried on that same row. The shop lookup at the end needs several rows
 * and writes its own table.
 */
#include "fishing/config/fishes.h"

#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/profile.h"
#include "fishing/config/shop.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

void Expect(const std::string& file, auto fetch, std::string_view columns) {
    ExpectColumns(file, Config::Init, fetch, columns);
}

TEST(Fishes, ReadTheirColumns) {
    Expect("ct_fish", Config::GetFish,
           "#@ fish_name #fish_type #score %value #coin_effect[,] #death_effect[,] #float_score[,] %priority "
           "%effect_priority");
    Expect("ct_fish_frame", Config::GetFishFrame,
           "#@ #normal_frames[,] %normal_delay %fast_delay #catch_frames[,] %catch_delay");
    // catch_frames is at position 4 in the list above, so its two samples are 104 and 1104. The
    // missing row in the next check gives no value, which differs from an empty list.
    EXPECT_EQ(Show(Config::CatchFrames(7)), "[104,1104]");
    EXPECT_EQ(Config::NormalFrames(8), std::nullopt);
    // The key is the fourth field of this record. It still gets 7 and is still the first cell in
    // the file.
    Expect("ct_scene", Config::GetScene, "#Min_Bet #Max_LVL #Min_Gold @ Unlock_Description BGM");
    Expect("ct_boss_base_effect", Config::GetConfigBossEffect,
           "#@ %roundTime %extendRoundTime %explodeTime %extendExplodeTime %explodeFishDieDelayTime "
           "%extendExplodeFishDieDelayTime effectTemplate explodeTemplate carrierTemplate "
           "carrierBallTemplate extendEffectTemplate screenEdgeEffect #dropItemId[,]");
    // The map is read directly, and `at` throws if row 7 is missing. The shader name is a fixed
    // text so that the two checks below can search for it, and they show that the search respects
    // case. An empty paramsvalue cell gives an empty list, not a list with one 0.
    Expect(
        "ct_blend_shader", [](int key) { return Config::inst->BlendshaderDic.at(key); },
        "#@ shaderName=Lit>'Lit' paramsname[,] paramsvalue=>[] #type[,]");
    EXPECT_TRUE(Config::CheckShaderInConfig("Lit"));
    EXPECT_FALSE(Config::CheckShaderInConfig("lit"));
}

TEST(ProfileTables, ReadTheirColumns) {
    Expect("ct_emoji", Config::GetEmoji, "#@ skeleton_name dir_name %play_time");
    Expect("ct_experssion", Config::GetExperssionById,
           "#@ #expression_type #increase_othercharm #increase_owncharm #expression_cost expression_icon "
           "expression_text");
    Expect("ct_user_level", Config::GetUserLvel, "#@ #exp #total_exp #upgrade_reward");
    Expect("ct_user_name", Config::GetUserName, "#@ random1 random2 random3");
    // The word >0f is a float field that no column fills and that stays at zero.
    Expect("ct_guide", Config::GetConfigGuideInfo,
           "#@ #isShowBg guideText #DialogPos >0f #showFinger event #showType #clickType clickAction #nextId "
           "#isShowText");
}

TEST(ShopTables, ReadTheirColumns) {
    Expect("ct_shop", Config::GetStoreConfig, "#@ #shop_type goods_icon #price #goods_type $number");
    // The product key is a text, unlike the integer keys of the two other shop tables.
    Expect("ct_store", Config::GetProduct, "@ displayName #price #prodType");
    Expect("ct_pocket_shop", Config::GetMoneyTree, "#@ #item_id #number #work_integral");
}

TEST(ShopTables, OfferTheFirstCouponEntryThatIsLargeEnough) {
    ConfigFiles files;
    // Row 1 has the largest number, but its shop type is 3 and it is passed over. For 40 the
    // answer is row 2, not the closer 50 in row 3, because the first fit in file order wins. The
    // limit is inclusive, so 100 fits, and 101 gives 0.
    files.SetTable("ct_shop",
                   "id shop_type goods_icon price goods_type number\n1 3 i 0 0 999\n2 4 i 0 0 100\n3 4 i 0 0 50");
    Config::Init();
    EXPECT_EQ(Config::GetInnerId(40), 2);
    EXPECT_EQ(Config::GetInnerId(100), 2);
    EXPECT_EQ(Config::GetInnerId(101), 0);
}

}  // namespace
