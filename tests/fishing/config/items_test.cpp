/*
 * Checks items, item fragments and weapons: first that each column reaches its field, then how the
 * lookups translate between ids, text keys, icons and fragments. Several of these lookups move
 * between table ids and ids that are 10000 higher, so the cases sit at the edges of that range.
 * The weapon test at the end reloads a single table in the existing store instead of running
 * `Config::Init`.
 */
#include "fishing/config/items.h"

#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/weapons.h"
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

// The two flags have opposite rules: visible_in_bag is false just for 0, and award_display is true
// just for 1. The check therefore loads this table three times, once with both false and once with
// each of them true.
constexpr std::string_view kItem =
    "#@ #skill_id !visible_in_bag $value $price #max_number icon_atlas icon big_icon item_name "
    "item_bag_desc1 item_bag_desc2 actions[,] #time_limit #vip_limit #vip_limit_new #group_id "
    "#quality #item_type preview_title preview_desc1 preview_desc2 %preview_positionX "
    "%preview_positionY %preview_zoom #sort_order ?award_display";

TEST(Items, ReadTheirColumns) {
    Expect("ct_item_new", Config::GetItemTable, kItem);
    // `GetItem` builds a shorter record than the table row, with fields in another order: the
    // maximum 105 comes before the price 104. The last field is the id raised by 10000.
    EXPECT_EQ(Show(Config::GetItem(7)), "{7,101,103L,105,104,'107','108','109','120','121',['112','1112'],10007}");
    // The empty piece between the two semicolons is dropped and does not become 0.
    Expect("ct_item_box", Config::GetItemBoxTable,
           "#@ #box_item_type #random_type item_view_list=3;;5>[3,5] #count_view_list[;]");
    Expect("ct_item_fragment", Config::GetItemFragmentTable, "#@ #target_item_id #use_copies");
}

TEST(Items, AreFoundByKey) {
    ConfigFiles files;
    // Two rows share the icon "net", and row 101 has an icon that differs from the built-in one.
    files.Set("ct_item_new",
              TableOf(kItem, {"@=50 icon=net big_icon=NET actions=", "@=12345 icon=net", "@=101 icon=coin"}));
    Config::Init();

    const struct {
        std::string_view key;
        int id;
        std::string_view icon, bigIcon;
    } cases[] = {
        {"item:10050", 50, "net", "NET"},
        {"10050", 50, "net", "NET"},
        {"item:50", 50, "net", "NET"},
        {"item:10000", 10000, "", ""},
        {"item:20000", 20000, "", ""},
        {"item:abc", 0, "", ""},
        {"", 0, "", ""},
        {"user:chip", 101, "icon_gold", "icon_gold"},
        {"user:coupon", 103, "icon_medal", "icon_medal"},
        {"user:conch", 104, "", ""},
        {"gangzhu", 3588, "", ""},
        {"item:all_privilege", 959595, "", ""},
        {"User:chip", 0, "", ""},
    };
    for (const auto& [key, id, icon, bigIcon] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Config::GetItemId(key), id);
        EXPECT_EQ(Config::GetItemIcon(key), icon);
        EXPECT_EQ(Config::GetItemBigIcon(key), bigIcon);
    }
    EXPECT_THAT(Config::GetItem(50)->actions, IsEmpty());
    // 12345 is a row of its own and comes back unchanged, without a further 10000.
    EXPECT_EQ(Config::GetServeId(12345), 12345);
    EXPECT_EQ(Config::GetItemIdByIcon("net"), 50);
    // Asked by number, the table's icon is used, and 102, which has no row, falls back to a
    // built-in one. For 103 there is no value, although the key "user:coupon" has an icon.
    EXPECT_EQ(Config::GetItemIcon(101), "coin");
    EXPECT_EQ(Config::GetItemIcon(102), "icon_diamond");
    EXPECT_EQ(Config::GetItemIcon(103), std::nullopt);
    // Here the built-in icon replaces the "coin" of the table. Each call also builds a new record,
    // so a change made to one is not seen by the next caller.
    EXPECT_EQ(Config::GetItem(101)->icon, "icon_gold");
    EXPECT_NE(Config::GetItem(101), Config::GetItem(101));
}

TEST(Fragments, LeadToTheirItemsAndBack) {
    ConfigFiles files;
    files.SetTable("ct_item_fragment", "id target_item_id use_copies\n9001 500 1\n9002 500 1");
    files.SetTable("ct_fragment_map", "id item\n10005 10600");
    Config::Init();
    const Logged logged;

    EXPECT_EQ(Config::FragmentID2ItemID(9002), 500);
    // Both fragments lead to item 500, and the way back gives the first of them.
    EXPECT_EQ(Config::ItemID2FragmentID(500), 9001);
    EXPECT_EQ(Config::ItemID2FragmentID(1), 0);
    EXPECT_EQ(Config::ItemID2FragmentIDNoError(2), 0);
    EXPECT_EQ(Config::GetItemFragmentTable(3), nullptr);
    // The variant for item 2 also returned 0 but left no error, so just the lookup for item 1 is
    // listed.
    EXPECT_THAT(logged.Errors(), ElementsAre("Not found item fragment : 1"));
    EXPECT_THAT(logged.Warnings(), ElementsAre("Not found item fragment id : 3"));

    // The map file holds ids raised by 10000: 5 is looked up as 10005, finds 10600 and gives 600.
    // Without an entry the id is returned unchanged.
    EXPECT_EQ(Config::FragmentId2ArtifaceId(5), 600);
    EXPECT_EQ(Config::FragmentId2ArtifaceId(6), 6);
    EXPECT_EQ(Config::GetFragmentItemName("item:10005"), "item:10600");
    // Names are matched without adding 10000 and need the prefix. An unreadable number throws
    // here, whereas `GetItemId` gives 0.
    EXPECT_EQ(Config::GetFragmentItemName("item:5"), std::nullopt);
    EXPECT_EQ(Config::GetFragmentItemName("10005"), std::nullopt);
    EXPECT_THROW(Config::GetFragmentItemName("item:x"), FormatError);
}

TEST(Weapons, ReadTheirColumns) {
    Expect("ct_weapon", Config::GetWeapon, "#@ $weapon_cost $multiple %cool_down #bullet_speed weapon_name #addition");
    EXPECT_EQ(Config::GetWeaponCost(7), 101);
    EXPECT_EQ(Config::GetWeaponSpeed(7), 104);
    EXPECT_EQ(Config::GetWeaponName(7), "105");
    EXPECT_EQ(Config::GetWeaponName(8), "");
    Expect("ct_weapon_unlock", Config::GetWeaponUnlock, "#@ #weapon_unlock #unlock_cost $unlock_award");
    Expect("ct_weapon_forge", Config::GetWeaponForge,
           "#@ $multiple #rate #diamond #purple #blue #yellow #red #raw #score_multiple");
    Expect("ct_weapon_upgrade", Config::GetForge,
           "#@ #weapon_unlock #weapon_lvl #diamond #purplecrystal #bluecrystal #yellowcrystal #redcrystal "
           "#eldstone #score_multiple");
    Expect("ct_skill", Config::GetSkill, "#@ #duration #cool_down #cost #used_weapon");
}

TEST(Weapons, TakeTheAlternativeUnlockCostWhereTheFileHasOne) {
    ConfigFiles files;
    const auto costFor = [](std::optional<std::string_view> type) {
        Config::inst->ReLoadWeaponUnlock(type);
        return Config::GetWeaponUnlock(1)->unlockCost;
    };
    files.SetTable("ct_weapon_unlock", "id weapon_unlock unlock_cost unlock_costb unlock_award\n1 2 10 20 0");
    // The braces guarantee evaluation from left to right, which matters because each call reloads
    // the table. "b" is appended to the column name and reads unlock_costb, while "default" and an
    // empty type read unlock_cost. The call without a type comes right after "b" and also gives
    // 20.
    EXPECT_THAT((std::vector{costFor("default"), costFor(""), costFor("b"), costFor(std::nullopt)}),
                ElementsAre(10, 10, 20, 20));
    files.SetTable("ct_weapon_unlock", "id weapon_unlock unlock_cost unlock_award\n1 2 10 0");
    // Without an unlock_costb column the type "b" falls back to the plain cost.
    EXPECT_EQ(costFor("b"), 10);
}

}  // namespace
