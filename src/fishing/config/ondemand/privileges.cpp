/*
 * Ties artifacts, cannons, gun levels, items, VIP levels and wings to privilege ids. Each struct
 * has a LoadData that fills its static container and a GetTable that reads it, so the load comes
 * first. The artifact and item tables stay lists that are searched by field, while the other four
 * become maps by id, whose rows carry lists of privileges parsed by PrivilegeIds.
 */
#include "fishing/config/ondemand/privileges.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// Splits at '_' and drops pieces that are not numbers: "3_x_5" gives 3 and 5, so one bad id does
// not cost the whole row.
std::vector<int32_t> PrivilegeIds(const Cell& cell) { return cell.List<int32_t>('_', kSkipBadPieces); }

}  // namespace

void Config::CfgArtifactPrivilege::LoadData() {
    Load("ct_artifact_privilege", List(_tables), [](const Row& row) {
        return Table{
            .ItemId = row["ItemId"],
            .Level = row["Level"],
            .PrivilegeId = row["PrivilegeID"],
            .ChainPrivilegeID = row["ChainPrivilegeID"],
        };
    });
}

// An item can have a row for each level, so the id alone is not enough: for item 7 at level 2, the
// first row that matches both is returned.
std::shared_ptr<Config::CfgArtifactPrivilege::Table> Config::CfgArtifactPrivilege::GetTable(int32_t itemId,
                                                                                            int32_t level) {
    return FirstWhere(_tables, [=](const Table& table) { return table.ItemId == itemId && table.Level == level; });
}

void Config::CfgCannonAddition::LoadData() {
    // The row's own key serves as the cannon id. When a key comes twice, the first row is kept;
    // the VIP and wing tables follow the same rule.
    Load("ct_cannon", Map(_cannonLookup, kRowKey, Duplicate::FirstWins), [](const Row& row) {
        return Table{
            .CannonId = row.Key(),
            .PrivilegeList = PrivilegeIds(row["PrivilegeID"]),
        };
    });
}

std::shared_ptr<Config::CfgCannonAddition::Table> Config::CfgCannonAddition::GetTable(int32_t cannonId) {
    return Lookup(_cannonLookup, cannonId);
}

void Config::CfgForgeGlobalPrivilege::LoadData() {
    // Keyed by a column and not by the row key, with no rule for duplicates given, so the default
    // of Map applies.
    Load("ct_forge_global_privilege", Map(_tableLookup, "GunLevelID"), [](const Row& row) {
        return Table{
            .GunLevelID = row["GunLevelID"],
            .GunLevel = row["GunLevel"],
            .PrivilegeList = PrivilegeIds(row["PrivilegeID"]),
        };
    });
}

// Matches the id of the row, not GunLevel. A caller that has a gun level must first find the id
// that belongs to it.
std::shared_ptr<Config::CfgForgeGlobalPrivilege::Table> Config::CfgForgeGlobalPrivilege::GetTable(int32_t gunLevelId) {
    return Lookup(_tableLookup, gunLevelId);
}

void Config::CfgItemPrivilege::LoadData() {
    Load("ct_item_privilege", List(_tables), [](const Row& row) {
        return Table{
            .ItemId = row["ItemId"],
            .PrivilegeId = row["PrivilegeID"],
        };
    });
}

// Here the item id alone selects the row, with no level as for artifacts.
std::shared_ptr<Config::CfgItemPrivilege::Table> Config::CfgItemPrivilege::GetTable(int32_t itemId) {
    return Lookup(_tables, &Table::ItemId, itemId);
}

void Config::CfgVipPrivilege::LoadData() {
    Load("ct_vip_privilege", Map(_vipLookup, kRowKey, Duplicate::FirstWins), [](const Row& row) {
        // The key is stored in the row as well, so a result still tells its VIP level.
        return Table{
            .VipLevel = row.Key(),
            .PrivilegeList = PrivilegeIds(row["PrivilegeID"]),
        };
    });
}

// An exact match: the privileges of lower levels are not added to the result.
std::shared_ptr<Config::CfgVipPrivilege::Table> Config::CfgVipPrivilege::GetTable(int32_t vipLevel) {
    return Lookup(_vipLookup, vipLevel);
}

void Config::CfgWingAddition::LoadData() {
    Load("ct_wing", Map(_wingLookup, kRowKey, Duplicate::FirstWins), [](const Row& row) {
        return Table{
            .WingId = row.Key(),
            .PrivilegeList = PrivilegeIds(row["PrivilegeID"]),
        };
    });
}

// The other lookups in this file leave a miss unreported; this one logs the wing id and then
// passes the result on.
std::shared_ptr<Config::CfgWingAddition::Table> Config::CfgWingAddition::GetTable(int32_t wingId) {
    return OrLog(Lookup(_wingLookup, wingId), LogLevel::Error, "Not found CfgWindAddition table : {0}", wingId);
}

}  // namespace Fish
