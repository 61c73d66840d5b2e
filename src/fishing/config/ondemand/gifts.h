#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The layout of the gift that follows an update.
struct Config::CfgUpdateGift {
    struct UpdateGiftTable {
        std::string TitleName;
        std::string TitleIconName;
        std::vector<std::string> PlayerIconName;
        float PlayerScale = 0;
        bool PlayIsOverTurn = false;
        std::vector<float> BgPosList;
        std::vector<float> EffectPosList;
        std::vector<float> PlayerPosList;
        std::vector<float> PanelsPosList;
    };

    static inline RowList<UpdateGiftTable> _updateGiftTables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<UpdateGiftTable> GetUpdateGiftTable(std::string_view titleIconName);
    static std::vector<std::string> StringToStringList(std::string_view str, char separator);
    static std::vector<float> StringToFloatList(std::string_view str, char separator);
};

/// Where the limited hero gift shows its hero.
struct Config::CfgPmxXianDingGift {
    struct PmxXianDingGiftTable {
        std::string HeroImageName;
        std::vector<float> HeroImagePos;
    };

    static inline RowList<PmxXianDingGiftTable> _pmxGiftTables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<PmxXianDingGiftTable> GetPmxGiftTable(std::string_view heroImageName);
    static std::vector<float> StringToFloatList(std::string_view str, char separator);
};

/// The main view and the dock icon of each lucky-star gift event.
struct Config::CfgFuXingGift {
    struct FuXingGiftTable {
        std::string ActivityId;
        std::string MainTemplateName;
        std::string FishDockIconName;
    };

    static inline RowList<FuXingGiftTable> _fuXingGiftTables;

    static void LoadData();
    static std::shared_ptr<FuXingGiftTable> GetFuXingGiftTable(std::string_view activityID);
};

/// The cards of one tab of the gift mall, from the file that the caller names.
struct Config::CfgGiftMallGift {
    struct GiftInfo {
        int32_t SubGiftId = 0;
        int32_t GiftId = 0;
        std::string CardName;
        std::string CardTitle;
        std::string SubTitle;
        std::string CardBg;
        std::string Slogan;
        std::string CardDisPlay;
        std::string WindowRoot;
        std::string WindowName;
    };

    static inline RowMap<int32_t, GiftInfo> _tabInfoDic;

    static void LoadData(std::string_view tableName);
    static std::shared_ptr<GiftInfo> GetGiftInfo(int32_t id);
};

/// What the gift mall sells.
struct Config::CfgGiftMallShop {
    struct GiftInfo {
        int32_t SubGiftId = 0;
        int32_t GiftId = 0;
        std::string Des;
        std::string ProductId;
        int32_t Price = 0;
        std::string MainTitle;
        std::string SubTitle;
        std::string Icon;
        std::string RewardDes;
        std::string CardName;
    };

    static inline RowMap<int32_t, GiftInfo> _tabInfoDic;

    static void LoadData();
    static std::shared_ptr<GiftInfo> GetGiftInfo(int32_t id);
};

/// The treasure pavilion's description of each item that it buys.
struct Config::CfgZhenBaoGeBagSell {
    static inline Platform::OrderedMap<int32_t, std::string> _passDatas;

    static void LoadData();
};

}  // namespace Fish
