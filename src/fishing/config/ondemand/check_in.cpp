/*
 * Fills the check-in tables from their config files and answers two questions from them: which
 * pass row has a given index, and which icon stands for a given amount. Each loader hands `Load`
 * the static containers to fill and a function that turns one row into a struct, and the getters
 * search those same containers, so a getter is useful only after its loader has run.
 */
#include "fishing/config/ondemand/check_in.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

Config::CfgStarCheckin::CheckinTable ReadDay(const Row& row) {
    return {
        .Day = row["day"],
        .Item = row["item"],
        .ItemCount = row["item_count"],
        .ItemCount2 = row["item_count2"],
        .ItemCount3 = row["item_count3"],
        .ItemCount4 = row["item_count4"],
        .Chengyu = row["chengyu"],
    };
}

}  // namespace

void Config::Cfg3rdCheckIn::LoadData(std::string_view tableName) {
    Load(tableName, Emptying::AfterRead, List(_passDatas), [](const Row& row) {
        return PassData{
            .Index = row["level"],
            .Date = row["day"],
            .NItemId = row["n_item"],
            .NItemCount = row["n_count"],
            .EItemId = row["e_item1"],
            .EItemCount = row["e_count1"],
        };
    });
}

// The index is matched against the `level` column, not the day, which is kept as text.
std::shared_ptr<Config::Cfg3rdCheckIn::PassData> Config::Cfg3rdCheckIn::GetCheckInInfo(int32_t index) {
    return Lookup(_passDatas, &PassData::Index, index);
}

void Config::CfgStarCheckin::LoadData31() {
    // One pass over the file fills both the map by day and the list, while the 30-day containers
    // take no rows from it.
    const auto month = All(Map(_daysLookUp31, "day"), List(_tables31), Emptied(_daysLookUp30), Emptied(_tables30));
    Load("ct_star_checkin_days_31", month, ReadDay);
}

void Config::CfgStarCheckin::LoadData30() {
    Load("ct_star_checkin_days_30", All(Map(_daysLookUp30, "day"), List(_tables30)), ReadDay);
}

void Config::CfgStarCheckinIcon::LoadData() {
    Load("ct_star_checkin_icon", List(_tables), [](const Row& row) {
        return Table{
            .ChipDown = row["chip_down"],
            .ChipUp = row["chip_up"],
            .IconName = row["icon_name"],
        };
    });
}

std::string Config::CfgStarCheckinIcon::GetIconNameByNum(int64_t num) {
    // The upper bound is exclusive, so neighbouring rows can share a boundary: with rows 0 to 100
    // and 100 to 500, an amount of 100 matches only the second.
    const auto range =
        FirstWhere(_tables, [num](const Table& table) { return table.ChipDown <= num && num < table.ChipUp; });
    // An amount below every range also lands on the last row, so the order of rows in the file
    // matters. The signed size makes the index -1 for an empty list, not a huge number.
    return (range ? range : At(_tables, std::ssize(_tables) - 1))->IconName;
}

}  // namespace Fish
