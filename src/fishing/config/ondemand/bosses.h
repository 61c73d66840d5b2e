#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The show that introduces a boss.
struct Config::CfgBossShow {
    struct Table {
        int32_t bossId = 0;
        int32_t bossType = 0;
        std::string bossName1;
        std::string bossName2;
        std::string bossDesc1;
        std::string bossDesc2;
        std::string bossHeadAtlas;
        std::string bossHead;
        int32_t battleState = 0;
        std::string resLocation;
        std::string bgMusic;
        std::string enterMusic;
        std::string bgImage;
        float showTime = 0;
        bool canRotation = false;
        bool showSourceBtn = false;
        bool showEnterRoomBtn = false;
        int32_t skinId = 0;
        float showUITime = 0;
        int32_t skipEnterAnim = 0;
        bool ShowBomb = false;
        float BombCD = 0;
        std::string ImgBg;
        std::string Video;
        std::optional<std::string> TagName;  ///< Nothing when the file has no such column.
        std::string ListHeadIcon;
        std::vector<int32_t> roomIds;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    static std::shared_ptr<Table> GetTable(int32_t bossId);
};

/// How a dropped item is shown, and where it flies.
struct Config::CfgBossDrop {
    struct CfgBossDropTable {
        int32_t itemId = 0;
        std::string ItemStr;
        std::string iconStr;
        int32_t DropType = 0;
        std::string DockStr;
        int32_t IsFlyDock = 0;
        int32_t MaxShowCount = 0;
        int32_t DropTiming = 0;
    };

    static inline RowMap<int32_t, CfgBossDropTable> _bossDropTables;

    static void LoadData();
};

/// The priority of each piece of music.
struct Config::CfgGameMusic {
    struct MusicData {
        int32_t priority = 0;
        std::string musicName;
    };

    static inline RowMap<std::string, MusicData> _bossMusicTables;

    static void LoadData();
    static std::shared_ptr<MusicData> GetMusicCfg(std::string_view key);
};

/// The icons of a legendary fish in the task panel, and its two placements.
struct Config::CfgLegendTask {
    struct Table {
        int32_t FishId = 0;
        int32_t FishType = 0;
        std::string FishName;
        std::string AtlasName;
        std::string IconName;
        std::string CommingAtlas;  ///< The rules know these two by this spelling.
        std::string CommingIcon;
        float X1 = 0;
        float Y1 = 0;
        float XScale1 = 0;
        float YScale1 = 0;
        float X2 = 0;
        float Y2 = 0;
        float XScale2 = 0;
        float YScale2 = 0;
    };

    static inline RowMap<int32_t, Table> _tables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<Table> GetTable(int32_t bossId);
    static float ConvertToFloat(std::string_view str, float defaultValue);
};

}  // namespace Fish
