#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The asset tag of each feature, sorted by how it is to be downloaded.
struct Config::CfgAssetUpdateTag {
    struct Table {
        std::string FunctionTag;
        std::string FunctionName;
        int32_t DownloadMethod = 0;
        int32_t WeaponUnlock = 0;
        int32_t DownloadPriorityA = 0;
        int32_t DownloadPriorityB = 0;
        std::string SubAssetNameA;
        std::string SubAssetNameB;
        int32_t SubAssetPriorityA = 0;
        int32_t SubAssetPriorityB = 0;
    };

    /// For the rules to gather the tags of one sub-asset.
    struct SubAssetInfo {
        std::string GroupName;
        std::string SubName;
        int32_t WeaponUnlock = 0;
        int32_t Priority = 0;
        std::vector<std::string> TagList;

        /// Adds each tag once.
        void AddTag(std::string_view tag);
        /// Keeps the lower of the two levels.
        void SetWeaponUnlock(int32_t weaponUnlock);
    };

    static inline RowList<Table> _discardTables;
    static inline RowList<Table> _normalTables;
    static inline RowList<Table> _silentTables;
    static inline RowList<Table> _roomTables;

    static void LoadData();
};

/// Which sprites of an atlas were moved into its extension atlases.
struct Config::CfgAtlas {
    /// An extension's name, "atlas@suffix", to its sprites.
    using Extensions = Platform::OrderedMap<std::string, Platform::OrderedSet<std::string>>;

    static inline Platform::OrderedMap<std::string, Extensions> _atlases;

    static void LoadData();
    /// The atlas to load for a sprite: the first extension that holds it, or else `atlas` itself.
    static std::string CheckExtension(std::string_view atlas, std::string_view sprite);
};

}  // namespace Fish
