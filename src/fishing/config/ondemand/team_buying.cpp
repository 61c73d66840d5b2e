/*
 * Loads the gifts, buyer statuses and team titles of team buying, and selects rows from them. Each
 * LoadData fills the static list of its struct. After that a row can be found by its id, picked at
 * random through AnyOf or, for statuses and titles, chosen by its bonus through Highest. Both
 * templates work on whichever list they are given and need at least one row in it.
 */
#include "fishing/config/ondemand/team_buying.h"

#include <algorithm>

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "platform/core/random.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

template <class Table>
std::shared_ptr<Table> AnyOf(const RowList<Table>& tables) {
    // The size is the upper bound and is itself never a valid index: three rows have the indices 0
    // to 2. The probability columns have no part in the pick.
    return At(tables, Random::Range(0, static_cast<int32_t>(tables.size())));
}

/// The earliest row with the highest bonus; the first row when none is above 0.
template <class Table>
std::shared_ptr<Table> Highest(const RowList<Table>& tables, float Table::*bonus) {
    // The loop reads a bonus through best from its first turn on, so best has to point to a row
    // before it starts.
    auto best = At(tables, 0);
    for (const auto& table : tables) {
        // Bonuses 0.1, 0.3 and 0.3 give the second row, as an equal bonus does not replace it.
        // With -0.2 and -0.1 the bar is 0, not -0.2, so the first row stays.
        if ((*table).*bonus > std::max((*best).*bonus, 0.0f)) best = table;
    }
    return best;
}

}  // namespace

void Config::CfgTeamBuyingGift::LoadData() {
    Load("ct_team_buying_gift", List(_tables), [](const Row& row) {
        // The id comes from the row's key, not from a column, in all three tables of this file.
        return Table{
            .Id = row.Key(),
            .GiftLevel = row["gift_level"],
            .Content0Coin = row["content0_coin"],
            .Content0CoinNumber = row["content0_coin_number"],
            .Content1 = row["content1"],
            .Content1Number = row["content1_number"],
            .Content2 = row["content2"],
            .Content2Number = row["content2_number"],
            .Content3 = row["content3"],
            .Content3Number = row["content3_number"],
            .Content4 = row["content4"],
            .Content4Number = row["content4_number"],
            .PurchaseLimit = row["purchase_limit"],
            .GiftDiscount = row["gift_discount"],
        };
    });
}

// A linear search by Id; a miss is logged with the id that was asked for.
std::shared_ptr<Config::CfgTeamBuyingGift::Table> Config::CfgTeamBuyingGift::GetTable(int32_t id) {
    return OrLog(Lookup(_tables, &Table::Id, id), LogLevel::Error, "Not found CfgTeamBuyingGift table : {0}", id);
}

// Returns the row itself, while the random picks of statuses and titles return just an id.
std::shared_ptr<Config::CfgTeamBuyingGift::Table> Config::CfgTeamBuyingGift::GetRandomTable() { return AnyOf(_tables); }

void Config::CfgTeamBuyingStatus::LoadData() {
    Load("ct_team_buying_status", List(_tables), [](const Row& row) {
        // Both time limits are floats here, but whole numbers in the title table.
        return Table{
            .Id = row.Key(),
            .PersonTitle = row["person_title"],
            .PersonBonus = row["person_bonus"],
            .PersonProbability = row["person_probability"],
            .RealTimeLimitMin = row["real_timelimit_min"],
            .RealTimeLimitMax = row["real_timelimit_max"],
            .DisplayTime = row["display_time"],
        };
    });
}

std::shared_ptr<Config::CfgTeamBuyingStatus::Table> Config::CfgTeamBuyingStatus::GetTable(int32_t id) {
    return OrLog(Lookup(_tables, &Table::Id, id), LogLevel::Error, "Not found CfgTeamBuyingStatus table : {0}", id);
}

// Reads Id with no test for null, which works because a pick from an empty list throws. The id can
// be passed to GetTable to get the row.
int32_t Config::CfgTeamBuyingStatus::GetRandomTable() { return AnyOf(_tables)->Id; }

// The pointer to member tells Highest which column to compare, so statuses and titles share one
// rule for ties and for bonuses that are not above 0.
std::shared_ptr<Config::CfgTeamBuyingStatus::Table> Config::CfgTeamBuyingStatus::GetMaxForBonus() {
    return Highest(_tables, &Table::PersonBonus);
}

void Config::CfgTeamBuyingTitle::LoadData() {
    Load("ct_team_buying_title", List(_tables), [](const Row& row) {
        return Table{
            .Id = row.Key(),
            .TeamTitleName = row["team_title_name"],
            .TeamBonus = row["team_bonus"],
            .TeamProbability = row["team_probability"],
            .TeamTimeLimitMin = row["team_timelimit_min"],
            .TeamTimeLimitMax = row["team_timelimit_max"],
        };
    });
}

std::shared_ptr<Config::CfgTeamBuyingTitle::Table> Config::CfgTeamBuyingTitle::GetTable(int32_t id) {
    return OrLog(Lookup(_tables, &Table::Id, id), LogLevel::Error, "Not found CfgTeamBuyingTitle table : {0}", id);
}

// Picks like GetRandomTable of the statuses, so TeamProbability does not weight the result.
int32_t Config::CfgTeamBuyingTitle::GetRandomTitle() { return AnyOf(_tables)->Id; }

// Compares TeamBonus alone; the time limits and the probability do not count.
std::shared_ptr<Config::CfgTeamBuyingTitle::Table> Config::CfgTeamBuyingTitle::GetMaxForBonus() {
    return Highest(_tables, &Table::TeamBonus);
}

}  // namespace Fish
