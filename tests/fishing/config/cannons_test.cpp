/*
 * Checks how cannon and wing tables are parsed, including their nested list cells, and how the
 * active set of cannons is built on top of them. `Config::Init` fills the tables, then
 * `Config::RefreshCannon` picks the active cannons by id, and lookups such as `GetCannon` find
 * nothing until that has run. The last test follows the speciality texts from table cells through
 * the language table to coloured lines.
 */
#include "fishing/config/cannons.h"

#include <gmock/gmock.h>

#include "fishing/config/columns.h"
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

// Words that start with > are record fields without a column of their own, here with fixed
// expected values. In style, a piece that is no number becomes 0, and an empty fire cell still
// gives one 0. In material, 9, 8 and 4:4:4 are dropped because they are not pairs, and a group
// left without pairs disappears.
constexpr std::string_view kCannon =
    "#@ >false #level >0 #series #series_icon name #quality #tag %width #frag_id #series_id #item_id "
    "#now_open #fury_type style=3,x>[3,0] fire=>[0] #fury[,] audio=a,b>['a','b'] >['a','b'] "
    "effect=1,2;3>[[1,2],[3]] speciality=>[[0]] "
    "material=1:5,2:3,9;8;4:4:4;3:2>[[{1,5},{2,3}],[{3,2}]] #method[,]";

TEST(Cannons, ReadTheirColumns) {
    Expect("ct_cannon", Config::GetCfgCannon, kCannon);
    Expect("ct_cannon_effect", Config::GetCannonEffect, "#@ name icon detail desc");
    // Unlike in material, a third part is tolerated here: 5:20:9 is read as the pair 5 and 20.
    Expect("ct_cannon_speciality", Config::GetCannonSpeciality, "#@ name icon desc unlock=1:10;5:20:9>[{1,10},{5,20}]");
    Expect("ct_cannon_method", Config::GetCannonMethod, "#@ icon desc #action");
    Expect("ct_series", Config::GetSeries, "#@ series series_icon");
    Expect("ct_paotai", Config::GetPaotai,
           "#@ weapon_icon weapon_key weapon2_key #item_id #time_limit name obtain fire_audio fury_audio "
           "fire_bullet fury_bullet fire_bullet_node fury_bullet_node");
    Expect("ct_wing", Config::GetConfigWing,
           "#@ wing_icon name name_picture skill_describe #skill_switch #permanent wing_picture "
           "wing_skeleton obtain %ui_scale #effect_id[,] series series_icon %width "
           "speciality_id=1;x,2>[[1],[0,2]]");
}

TEST(Cannons, TheActiveSetSharesTheTablesRecords) {
    ConfigFiles files;
    // Id 302 is both a cannon and the item of cannon 301, which shows which meaning a lookup tries
    // first. Two rows share item 0, and that is accepted.
    files.Set("ct_cannon", TableOf(kCannon, {"@=301 item_id=302 style=1,2,3",
                                             "@=302 item_id=900 style=", "@=303 item_id=0", "@=304 item_id=0"}));
    Config::Init();
    EXPECT_EQ(Config::GetCannon(301), nullptr);
    EXPECT_EQ(Config::GetCannonResStr(301), "1");

    // The unknown id 5 is skipped, and the order of the request is kept.
    Config::RefreshCannon({302, 5, 301});
    EXPECT_THAT(Config::GetCannons(), ElementsAre(Config::GetCfgCannon(302), Config::GetCfgCannon(301)));
    EXPECT_EQ(Config::GetCannon(302)->cannonId, 302);
    EXPECT_EQ(Config::GetCannon(900)->cannonId, 302);
    EXPECT_EQ(Config::ItemID2CannonID(302), 301);
    EXPECT_EQ(Config::GetCannonResStr(302), "302");
    // The level picks one of the three styles and is held within 1 to 3, so 0 gives the first and
    // 9 the last. Writing it through the table's record affects the active cannon because both are
    // the same object.
    for (const auto& [level, look] : {std::pair{0, "301_1"}, {2, "301_2"}, {9, "301_3"}}) {
        Config::GetCfgCannon(301)->curLevel = level;
        EXPECT_EQ(Config::GetCannonResStr(301), look);
    }
    EXPECT_THROW(Config::RefreshCannon({301, 301}), KeyError);

    // The keys differ (7 and 8), so the repeated nonzero item id alone causes the error.
    files.Set("ct_cannon", TableOf(kCannon, {"item_id=900", "item_id=900"}));
    EXPECT_THROW(Config::Init(), KeyError);
}

TEST(Cannons, DescribeTheirSpecialities) {
    ConfigFiles files;
    files.SetTable("ct_language_key", "key text\nstring_ji: :\nstring_xingkejiesuo *\nstring_yijiesuo ok\nfast Fast");
    files.SetTable("ct_cannon_speciality",
                   "id name icon desc unlock\n1 n i fast 1:10;5:20;10:30\n2 n i a\\nb 0\n3 n i late 5:40;7:50");
    files.Set("ct_cannon", TableOf(kCannon, {"speciality=9,2;1,3"}));
    Config::Init();
    Config::RefreshCannon({7});

    // At level 6 the tiers at 1 and 5 are reached and the one at 10 is not. The highest reached
    // tier gets the bright colour, and an unreached one lacks the closing "ok".
    EXPECT_EQ(Config::GetCannonSpecialityDesc(1, 6),
              "<color=#849D9E>1:10% [1*] ok</color>\n"
              "<color=#fAE53B>2:20% [5*] ok</color>\n"
              "<color=#849D9E>3:30% [10*] </color>");
    EXPECT_EQ(Config::GetCannonSpecialityDesc(2, 6), "a\nb");
    EXPECT_EQ(Config::GetCannonUnlockedSpecialityDesc(7, 0), "");
    // At level 6 specialities 1 and 3 have both reached a tier at 5, and 1 is shown. At 7
    // speciality 3 reaches its tier at 7 and replaces it. Its description "late" has no
    // translation and appears as it is.
    EXPECT_EQ(Config::GetCannonUnlockedSpecialityDesc(7, 6), "<color=#fAE53B>Fast\n2:20% [5*] ok</color>");
    EXPECT_EQ(Config::GetCannonUnlockedSpecialityDesc(7, 7), "<color=#fAE53B>late\n2:50% [7*] ok</color>");

    files.SetTable("ct_cannon_speciality", "id name icon desc unlock\n1 n i d 5");
    EXPECT_THROW(Config::Init(), FormatError);
}

}  // namespace
