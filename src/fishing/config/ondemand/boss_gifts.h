#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The boss gift event, for each version and each boss.
struct Config::CfgBossGift {
    struct BossGiftVersionInfo {
        std::string version;  ///< Left empty: it is the map's key.
        std::string title;
        std::string activity_atlas;
        std::string activity_sprite;
        std::string avatar;
        std::string dock_hall_sprite;
        std::string dock_game_sprite;
        float lihui_pos_x = 0;
        float lihui_pos_y = 0;
    };

    struct BossGiftBossInfo {
        int32_t fishId = 0;  ///< Not filled: it is the map's key.
        std::string fish_book_atlas;
        std::string fish_book_sprite;
        std::string multiple;
        std::string name;
    };

    static inline RowMap<std::string, BossGiftVersionInfo> _bossgift_versions_dict;
    static inline RowMap<std::string, BossGiftBossInfo> _bossgift_bosses_dict;

    static void LoadData();
};

/// The first war-god gift, for each version and each boss.
struct Config::CfgZSGiftOne {
    struct ZSGiftOneVersionInfo {
        std::string version;  ///< Left empty: it is the map's key.
        std::string title;
        std::string activity_atlas;
        std::string activity_sprite;
        std::string avatar_boss_tab;
        std::string dock_hall_sprite;
        std::string dock_game_sprite;
        std::string ui_type;
    };

    struct ZSGiftOneBossInfo {
        std::string fishId;  ///< Not filled: it is the map's key.
        std::string fish_book_atlas;
        std::string fish_book_sprite;
        std::string icon_catch_target;
        std::string name;
    };

    static inline RowMap<std::string, ZSGiftOneVersionInfo> _zsgift_one_versions_dict;
    static inline RowMap<std::string, ZSGiftOneBossInfo> _zsgift_one_bosses_dict;

    static void LoadData();
};

/// The second war-god gift.
struct Config::CfgZhanShenGift2 {
    struct ZhanShenGiftTable {
        std::string VersionName;
        std::string HeroLiHuiAtlasName;
        std::string HeroLiHuiEffectName;
        std::string HeroNameAtlas;
        std::string SuiPianName;
        std::string HeroName;
        std::vector<float> HeroLiHuiAtlasPos;
        std::vector<float> HeroNameAtlasPos;
    };

    static inline RowList<ZhanShenGiftTable> _zhanShenGiftTables;

    static void LoadData();
    /// Logs a miss.
    static std::shared_ptr<ZhanShenGiftTable> GetZhanShenGiftTable(std::string_view name);
    static std::vector<float> StringToFloatList(std::string_view str, char separator);
};

}  // namespace Fish
