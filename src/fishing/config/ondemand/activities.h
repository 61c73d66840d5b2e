/*
 * Declares the tables of four events, each as a struct with a record type, a static container, a
 * loader and a getter. The containers are static inline members, so the whole program shares one
 * copy of each and no object is needed to use them. LoadData fills the container that the getter
 * reads, so it comes first.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The mini games of the anniversary event.
struct Config::CfgAnniversaryGame {
    struct ConfigData {
        // Holds the same text as the map key of the record.
        std::string Key;
        std::string Icon;
        std::string Tips;
        std::string Name;
        std::string Desc;
        int32_t ItemId = 0;
        std::string Bgm;
        std::string FestivalBgm;
        std::string Anni4EnterIcon;
    };

    // Keyed by the server key of the game, not by its item id.
    static inline RowMap<std::string, ConfigData> _miniGameData;

    static void LoadData();
    static std::shared_ptr<ConfigData> GetMiniGameInfo(std::string_view key);
};

/// The rewards of the dragon wish, by its number of stars.
struct Config::CfgDragonWish {
    struct Table {
        // The member GetTable searches by.
        int32_t StarNum = 0;
        int32_t RedItemId = 0;
        int32_t RedItemCount = 0;
        int32_t PurpleItemId = 0;
        int32_t PurpleItemCount = 0;
        int32_t BlueItemId = 0;
        int32_t BlueItemCount = 0;
        int32_t GreenItemId = 0;
        int32_t GreenItemCount = 0;
        int32_t GoldNum = 0;
    };

    // A list, so a row is found by comparing StarNum and not by a key.
    static inline RowList<Table> _tables;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t starNum);
};

/// The large icon of an item in the dragon wish.
struct Config::CfgDragonWishBigIcon {
    struct Table {
        int32_t ItemId = 0;
        std::string Dir;
        std::string IconName;
        // The zeros here and below belong to a record not yet filled; LoadData sets both scales
        // and both offsets from the row.
        float ScaleX = 0;
        float ScaleY = 0;
        float OffsetX = 0;
        float OffsetY = 0;
        std::string SmallIconName;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t itemId);
};

/// The titles, tabs and bosses of each growth-help event.
struct Config::CfgGrowHelpNew {
    struct GrowHelpTable {
        // Text, not a number, so GetGrowHelpTable compares it as text.
        std::string ActivityId;
        std::string BigTitleName;
        std::string SmallTitleName;
        // Comes from the column FishDockIcon, which lacks the "Name".
        std::string FishDockIconName;
        std::string TicketName;
        // This and the vectors below each come from one cell cut at '/'.
        std::vector<std::string> TabTemplateNames;
        std::vector<std::string> TabNames;
        std::vector<std::string> BossNames;
        std::vector<std::string> LotteryBossAtlas;
        std::vector<std::string> DropBossAtlas;
        std::vector<std::string> TicketAtlas;
        std::vector<std::string> TabRedDotKey;
        std::vector<int32_t> DropBossGoCatchRoomId;
        // A flat run of numbers from one cell. Loading does not check how many there are, here or
        // in the other position lists, so check the size before indexing.
        std::vector<float> LotteryBossPosAndScale;
        std::vector<float> LotteryBossNamePos;
        std::vector<float> TaskBossPosAndScale;
        std::vector<float> TaskBossNamePos;
        std::vector<float> CheckBossPosAmdScale;  ///< The rules know it by this spelling.
        std::vector<float> DropBossPosAndScale;
        std::vector<float> DropBossNamePos;
    };

    static inline RowList<GrowHelpTable> _growHelpTables;

    static void LoadData();
    /// Logs a miss.
    static std::shared_ptr<GrowHelpTable> GetGrowHelpTable(std::string_view activityID);
    // This and the two helpers below work on the given text alone and need no loaded table.
    static std::vector<std::string> StringToStringList(std::string_view str, char separator);
    static std::vector<int32_t> StringToIntList(std::string_view str, char separator);
    static std::vector<float> StringToFloatList(std::string_view str, char separator);
};

}  // namespace Fish
