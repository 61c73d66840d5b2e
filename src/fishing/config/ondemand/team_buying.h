#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

/// The packs of team buying. Here and below, a pick gives every row the same chance, and throws without rows.
struct Config::CfgTeamBuyingGift {
    struct Table {
        int32_t Id = 0;
        int32_t GiftLevel = 0;
        std::string Content0Coin;
        int64_t Content0CoinNumber = 0;
        std::string Content1;
        int64_t Content1Number = 0;
        std::string Content2;
        int64_t Content2Number = 0;
        std::string Content3;
        int64_t Content3Number = 0;
        std::string Content4;
        int64_t Content4Number = 0;
        int32_t PurchaseLimit = 0;
        float GiftDiscount = 0;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<Table> GetTable(int32_t id);
    static std::shared_ptr<Table> GetRandomTable();
};

/// The statuses that a buyer can reach.
struct Config::CfgTeamBuyingStatus {
    struct Table {
        int32_t Id = 0;
        std::string PersonTitle;
        float PersonBonus = 0;
        float PersonProbability = 0;
        float RealTimeLimitMin = 0;
        float RealTimeLimitMax = 0;
        float DisplayTime = 0;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<Table> GetTable(int32_t id);
    /// The id of a row.
    static int32_t GetRandomTable();
    static std::shared_ptr<Table> GetMaxForBonus();
};

/// The titles that a team can reach.
struct Config::CfgTeamBuyingTitle {
    struct Table {
        int32_t Id = 0;
        std::string TeamTitleName;
        float TeamBonus = 0;
        float TeamProbability = 0;
        int32_t TeamTimeLimitMin = 0;
        int32_t TeamTimeLimitMax = 0;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<Table> GetTable(int32_t id);
    /// The id of a row.
    static int32_t GetRandomTitle();
    static std::shared_ptr<Table> GetMaxForBonus();
};

}  // namespace Fish
