#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The player's titles, frames and backgrounds.
struct Config::CfgPersonalDec {
    enum class ETitleSuitType : int32_t {
        BroadCast = 1,
        Ring = 2,
        PersonInfoBg = 3,
        WeaponBg = 4,
        PropertyBg = 5,
        GoldScoreBg = 6,
    };

    struct DecorationTable {
        int32_t DecorationId = 0;
        int32_t DecorationType = 0;
        int64_t SortId = 0;
        bool Show = false;
        int32_t ShowType = 0;
        std::string BundleName;
        std::string NameIcon;
        std::vector<int32_t> MethodList;
        int32_t ItemId = 0;  ///< The item that grants it; 0 or less for none.
        int32_t Time = 0;
        std::vector<int32_t> SuitList;  ///< Values of `ETitleSuitType`.
        bool Price = false;
    };

    static inline RowList<DecorationTable> _decorationTables;
    static inline IdMap _itemId2DecIdLookup;

    static void LoadData();
    /// Warns of a miss, as do the two lookups that use it.
    static std::shared_ptr<DecorationTable> GetDecorationTable(int64_t decorationId);
    static int32_t GetDecorationType(int64_t decorationId);
    static bool HasTitleSuit(int64_t titleId, ETitleSuitType suitType);
    static int32_t ItemID2DecID(int32_t itemId);
    /// Drops zeros.
    static std::vector<int32_t> StringToIntList(std::string_view str, char separator);
};

/// The pictures, effects and sounds of each title.
struct Config::CfgPersonalTitle {
    struct Table {
        int32_t Id = 0;
        std::string TitleIcon;
        std::string Bg;
        std::string TitleEnterAudio;
        std::string Card;
        std::string CardIcon;
        std::string CardEffect;
        std::string CardEffectSmall;
        std::string RingIcon;
        std::string RingAnim;
        bool Ring2D = false;
        std::string BroadCastIcon;
        std::string BroadCastAnim;
        std::string GunLevelIcon;
        std::string GunLevel;
        std::string BoliqiuIcon;
        std::string BoliqiuEffectPreview;
        std::string BoliqiuEffect;
        std::string CannonEffect;
        std::string CannonAudio;
        std::string EntershowAnimation;
        std::string XinxikuangIcon;
        std::string XinxikuangLeft;
        std::string XinxikuangRight;
    };

    static inline RowList<Table> _titleTables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<Table> GetTable(int32_t id);
};

}  // namespace Fish
