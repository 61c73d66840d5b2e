/*
 * Loads the collection hall, the themed cards and the levels of the innate nodes into static
 * containers, and finds single rows in them. The first two are searched by id in a list; the
 * innate rows are also grouped by node, so that a lookup takes the node first and then a position
 * within its group.
 */
#include "fishing/config/ondemand/collections.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgCollectHall::LoadData() {
    Load("ct_collect_hall", List(_collectHallTables), [](const Row& row) {
        return CollectHallTable{
            .Id = row["ID"],
            .Name = row["Name"],
            .AtlasName = row["AtlasName"],
            .SpriteName = row["SpriteName"],
            .Scale = row["Scale"],
        };
    });
}

// Unlike the card lookup below, this adds no log entry for an unknown id.
std::shared_ptr<Config::CfgCollectHall::CollectHallTable> Config::CfgCollectHall::GetCollectHallTable(int32_t id) {
    return Lookup(_collectHallTables, &CollectHallTable::Id, id);
}

void Config::CfgLongKa::LoadData() {
    Load("ct_longka", List(_longKaTables), [](const Row& row) {
        return LongKaTable{
            .Id = row["ID"],
            .Name = row["Name"],
            .SpriteName = row["SpriteName"],
            .ThemeName = row["ThemeName"],
            .ThemeDesc = row["ThemeDesc"],
            .CardDesc = row["CardDesc"],
            .BigRoomId = row["BigRoomId"],
        };
    });
}

std::shared_ptr<Config::CfgLongKa::LongKaTable> Config::CfgLongKa::GetLongKaTable(int32_t id) {
    return OrLog(Lookup(_longKaTables, &LongKaTable::Id, id), LogLevel::Error, "Not found longka table : {0}", id);
}

void Config::CfgSeasonEquipmentInnate::LoadData() {
    // A blank `item_id` means that the level needs no item: the id becomes 0 and `item_num` is not
    // converted, so a row with a blank id and a count of 5 still gets a count of 0.
    Load("ct_season_equipment_innate", All(List(_tables), Groups(_innateLookUp, "node_id")), [](const Row& row) {
        return Table{
            .Id = row["node_id"],
            .Icon = row["icon"],
            .Level = row["level"],
            .Cost = row["cost"],
            .NodeType = row["node_type"],
            .PropertyAdd = row["property_add"],
            .ItemId = row["item_id"].IfEmpty(0),
            .ItemNum = row["item_id"].Empty() ? 0 : row["item_num"].As<int64_t>(),
        };
    });
}

std::shared_ptr<Config::CfgSeasonEquipmentInnate::Table> Config::CfgSeasonEquipmentInnate::GetTable(int32_t Id,
                                                                                                    int32_t level) {
    // An unknown node gives null here, whereas a bad level of a known node throws below.
    const auto levels = Lookup(_innateLookUp, Id);
    // Level 1 is index 0, so level 3 of a node with two rows asks for index 2 and throws. Widening
    // before the subtraction keeps the lowest 32-bit level from overflowing.
    return levels ? At(*levels, int64_t{level} - 1) : nullptr;
}

}  // namespace Fish
