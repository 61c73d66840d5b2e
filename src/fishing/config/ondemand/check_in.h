#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fishing/config/config.h"

namespace Fish {

/// A check-in calendar, from the file that the caller names.
struct Config::Cfg3rdCheckIn {
    struct PassData {
        int32_t Index = 0;
        std::string Date;
        std::string NItemId;
        int64_t NItemCount = 0;
        std::string EItemId;
        int64_t EItemCount = 0;
    };

    static inline RowList<PassData> _passDatas;

    static void LoadData(std::string_view tableName);
    static std::shared_ptr<PassData> GetCheckInInfo(int32_t index);
};

/// Each day's reward in the monthly check-in, for months of 31 and of 30 days.
struct Config::CfgStarCheckin {
    struct CheckinTable {
        int32_t Day = 0;
        int32_t Item = 0;
        int64_t ItemCount = 0;
        int64_t ItemCount2 = 0;
        int64_t ItemCount3 = 0;
        int64_t ItemCount4 = 0;
        std::string Chengyu;  ///< The idiom of the day.
    };

    static inline RowMap<int32_t, CheckinTable> _daysLookUp31;
    static inline RowList<CheckinTable> _tables31;
    static inline RowMap<int32_t, CheckinTable> _daysLookUp30;
    static inline RowList<CheckinTable> _tables30;

    /// Empties the month of 30 days too, so it comes first.
    static void LoadData31();
    static void LoadData30();
};

/// The icon that stands for an amount of chips.
struct Config::CfgStarCheckinIcon {
    struct Table {
        int64_t ChipDown = 0;
        int64_t ChipUp = 0;  ///< The first amount that it does not cover.
        std::string IconName;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    /// An amount that no row covers gets the last row's icon. Throws when there are no rows.
    static std::string GetIconNameByNum(int64_t num);
};

}  // namespace Fish
