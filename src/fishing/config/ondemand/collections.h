#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

/// The entries of the collection hall.
struct Config::CfgCollectHall {
    struct CollectHallTable {
        int32_t Id = 0;
        std::string Name;
        std::string AtlasName;
        std::string SpriteName;
        float Scale = 0;
    };

    static inline RowList<CollectHallTable> _collectHallTables;

    static void LoadData();
    static std::shared_ptr<CollectHallTable> GetCollectHallTable(int32_t id);
};

/// The themed cards.
struct Config::CfgLongKa {
    struct LongKaTable {
        int32_t Id = 0;
        std::string Name;
        std::string SpriteName;
        std::string ThemeName;
        std::string ThemeDesc;
        std::string CardDesc;
        int32_t BigRoomId = 0;
    };

    static inline RowList<LongKaTable> _longKaTables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<LongKaTable> GetLongKaTable(int32_t id);
};

/// The nodes of the season equipment's innate tree, with a row for each level.
struct Config::CfgSeasonEquipmentInnate {
    struct Table {
        int32_t Id = 0;
        std::string Icon;
        int32_t Level = 0;
        int32_t Cost = 0;
        int32_t NodeType = 0;
        int32_t PropertyAdd = 0;
        int32_t ItemId = 0;
        int64_t ItemNum = 0;
    };

    static inline RowList<Table> _tables;
    static inline RowGroups<int32_t, Table> _innateLookUp;

    static void LoadData();
    /// The level counts the node's rows from 1, whatever their `Level` says; one that the node lacks throws.
    static std::shared_ptr<Table> GetTable(int32_t Id, int32_t level);
};

}  // namespace Fish
