#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The privilege of an artifact at each level.
struct Config::CfgArtifactPrivilege {
    struct Table {
        int32_t ItemId = 0;
        int32_t Level = 0;
        int32_t PrivilegeId = 0;
        int32_t ChainPrivilegeID = 0;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t itemId, int32_t level);
};

/// The privileges of each cannon.
struct Config::CfgCannonAddition {
    struct Table {
        int32_t CannonId = 0;
        std::vector<int32_t> PrivilegeList;
    };

    static inline RowMap<int32_t, Table> _cannonLookup;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t cannonId);
};

/// The privileges that hold from a gun level on.
struct Config::CfgForgeGlobalPrivilege {
    struct Table {
        int32_t GunLevelID = 0;
        int64_t GunLevel = 0;
        std::vector<int32_t> PrivilegeList;
    };

    static inline RowMap<int32_t, Table> _tableLookup;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t gunLevelId);
};

/// The privilege of each item.
struct Config::CfgItemPrivilege {
    struct Table {
        int32_t ItemId = 0;
        int32_t PrivilegeId = 0;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t itemId);
};

/// The privileges of each VIP level.
struct Config::CfgVipPrivilege {
    struct Table {
        int32_t VipLevel = 0;
        std::vector<int32_t> PrivilegeList;
    };

    static inline RowMap<int32_t, Table> _vipLookup;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t vipLevel);
};

/// The privileges of each wing.
struct Config::CfgWingAddition {
    struct Table {
        int32_t WingId = 0;
        std::vector<int32_t> PrivilegeList;
    };

    static inline RowMap<int32_t, Table> _wingLookup;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<Table> GetTable(int32_t wingId);
};

}  // namespace Fish
