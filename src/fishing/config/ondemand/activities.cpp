/*
 * Fills the tables of four events and answers searches in them. Each LoadData gives Load a table
 * name, a static container to fill and a lambda that turns one row into one record. The getters
 * search those same containers, so a LoadData has to run before its getter can find a row. The
 * mini games are kept in a map by their text key, and the other three tables are lists searched by
 * one member.
 */
#include "fishing/config/ondemand/activities.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgAnniversaryGame::LoadData() {
    // The column that keys the map also fills Key, so a record carries the key it is found under.
    // Change both together.
    Load("ct_anniversary_game", Emptying::AfterRead, Map(_miniGameData, "mini_game_server_key"), [](const Row& row) {
        return ConfigData{
            .Key = row["mini_game_server_key"],
            .Icon = row["icon"],
            .Tips = row["tips"],
            .Name = row["name"],
            .Desc = row["desc"],
            .ItemId = row["itemId"],
            .Bgm = row["bgm"],
            .FestivalBgm = row["festival_bgm"],
            .Anni4EnterIcon = row["anni4_enter_icon"],
        };
    });
}

std::shared_ptr<Config::CfgAnniversaryGame::ConfigData> Config::CfgAnniversaryGame::GetMiniGameInfo(
    std::string_view key) {
    // A miss is not logged here, so the caller has to test the pointer.
    return Lookup(_miniGameData, key);
}

void Config::CfgDragonWish::LoadData() {
    // Each colour takes an item id and a count from its own pair of columns, while gold has a
    // number alone.
    Load("ct_dragon_wish", List(_tables), [](const Row& row) {
        return Table{
            .StarNum = row["star_num"],
            .RedItemId = row["red_item_id"],
            .RedItemCount = row["red_item_count"],
            .PurpleItemId = row["purple_item_id"],
            .PurpleItemCount = row["purple_item_count"],
            .BlueItemId = row["blue_item_id"],
            .BlueItemCount = row["blue_item_count"],
            .GreenItemId = row["green_item_id"],
            .GreenItemCount = row["green_item_count"],
            .GoldNum = row["gold_num"],
        };
    });
}

std::shared_ptr<Config::CfgDragonWish::Table> Config::CfgDragonWish::GetTable(int32_t starNum) {
    // The search goes by the StarNum member and not by position, so the rows need not be in star
    // order.
    return Lookup(_tables, &Table::StarNum, starNum);
}

void Config::CfgDragonWishBigIcon::LoadData() {
    Load("ct_dragon_wish_big_icon", List(_tables), [](const Row& row) {
        return Table{
            .ItemId = row["item_id"],
            .Dir = row["dir"],
            .IconName = row["icon_name"],
            .ScaleX = row["scale_x"],
            .ScaleY = row["scale_y"],
            .OffsetX = row["offset_x"],
            .OffsetY = row["offset_y"],
            .SmallIconName = row["small_icon_name"],
        };
    });
}

std::shared_ptr<Config::CfgDragonWishBigIcon::Table> Config::CfgDragonWishBigIcon::GetTable(int32_t itemId) {
    // Matches the item_id column; a miss is not logged here.
    return Lookup(_tables, &Table::ItemId, itemId);
}

void Config::CfgGrowHelpNew::LoadData() {
    // List columns are cut at '/', so a DropBossGoCatchRoomId cell of "3/5" becomes the two
    // numbers 3 and 5. Two members differ in name from their columns: FishDockIcon fills
    // FishDockIconName, and CheckBossPosAndScale fills CheckBossPosAmdScale.
    Load("ct_grow_help_new", List(_growHelpTables), [](const Row& row) {
        return GrowHelpTable{
            .ActivityId = row["ActivityId"],
            .BigTitleName = row["BigTitleName"],
            .SmallTitleName = row["SmallTitleName"],
            .FishDockIconName = row["FishDockIcon"],
            .TicketName = row["TicketName"],
            .TabTemplateNames = row["TabTemplateNames"].List<std::string>('/'),
            .TabNames = row["TabNames"].List<std::string>('/'),
            .BossNames = row["BossNames"].List<std::string>('/'),
            .LotteryBossAtlas = row["LotteryBossAtlas"].List<std::string>('/'),
            .DropBossAtlas = row["DropBossAtlas"].List<std::string>('/'),
            .TicketAtlas = row["TicketAtlas"].List<std::string>('/'),
            .TabRedDotKey = row["TabRedDotKey"].List<std::string>('/'),
            .DropBossGoCatchRoomId = row["DropBossGoCatchRoomId"].List<int32_t>('/'),
            .LotteryBossPosAndScale = row["LotteryBossPosAndScale"].List<float>('/'),
            .LotteryBossNamePos = row["LotteryBossNamePos"].List<float>('/'),
            .TaskBossPosAndScale = row["TaskBossPosAndScale"].List<float>('/'),
            .TaskBossNamePos = row["TaskBossNamePos"].List<float>('/'),
            .CheckBossPosAmdScale = row["CheckBossPosAndScale"].List<float>('/'),
            .DropBossPosAndScale = row["DropBossPosAndScale"].List<float>('/'),
            .DropBossNamePos = row["DropBossNamePos"].List<float>('/'),
        };
    });
}

std::shared_ptr<Config::CfgGrowHelpNew::GrowHelpTable> Config::CfgGrowHelpNew::GetGrowHelpTable(
    std::string_view activityID) {
    // OrLog passes the result of the search on and puts the id asked for into the message.
    return OrLog(Lookup(_growHelpTables, &GrowHelpTable::ActivityId, activityID), LogLevel::Info,
                 "Not found GrowHelpNew table : {0}", activityID);
}

std::vector<std::string> Config::CfgGrowHelpNew::StringToStringList(std::string_view str, char separator) {
    // Wrapping the text in a Cell splits it by the same code as the table's own columns, but at
    // the caller's separator: "a|b" with '|' gives "a" and "b".
    return Cell(str).List<std::string>(separator);
}

std::vector<int32_t> Config::CfgGrowHelpNew::StringToIntList(std::string_view str, char separator) {
    // Converts each piece as well: "3/5" with '/' gives 3 and 5.
    return Cell(str).List<int32_t>(separator);
}

std::vector<float> Config::CfgGrowHelpNew::StringToFloatList(std::string_view str, char separator) {
    // As for the integers, with fractions kept: "0.5/1" with '/' gives 0.5 and 1.
    return Cell(str).List<float>(separator);
}

}  // namespace Fish
