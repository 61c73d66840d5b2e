#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"
#include "platform/core/math.h"

namespace Fish {

/// The player's character skins.
struct Config::CfgSkin {
    /// A way to obtain a skin.
    struct SourceInfo {
        int32_t SourceType = 0;
        int32_t SourceParam = 0;
    };

    struct SkinTable {
        int32_t SkinID = 0;
        std::string Name;
        std::string Theme;
        std::string previewAtlas;
        float ShowTime = 0;
        bool isNew = false;
        std::string skinThemeIcon;
        bool canRotation = false;
        int32_t SkinType = 0;
        std::string bgm;
        std::string PmxType;
        std::vector<SourceInfo> SourceInfos;
        int32_t CannonID1 = 0;
        int32_t CannonID2 = 0;
        std::string SpecialProperty;
        std::string GiftIconName;
        bool IsDoubleSkin = false;
        int32_t DressFragmentsNumber = 0;
        int32_t CrossFade = 1;
        int32_t SkipEnterAnim = 0;
        float ShowUITime = 0;
        float PersonalOffsetX = 0;
        float PersonalRotateY = 0;
        bool SwitchState = false;
        float MaxScale = 2.4f;
        float DefaultScale = 2.4f;
        Platform::Vec3 MaxPostion = {0.14f, -3.5f, 0.12f};  ///< The rules know it by this spelling.
        Platform::Vec3 MaxRotationRoot = {5, 0, 0};
        Platform::Vec3 MaxRotationRole = {0, 8, 0};
        std::vector<float> modelAdjustPortrait;
        std::string BombVideo;
        float PortraitRotationOffsetX = 0;
        float PortraitRotationOffsetY = 0;

        bool ShowBombVideo() const { return !BombVideo.empty(); }
    };

    static inline RowList<SkinTable> _skinTables;

    static void LoadData();
    static std::shared_ptr<SkinTable> GetSkinTable(int32_t skinID);
    static bool Contain(int32_t skinID);
    static Platform::Vec3 ParseStrToVec3(std::string_view str);
    /// The rules call these two by this spelling.
    static std::vector<SourceInfo> ParaseSource(std::string_view str);
    static std::vector<float> ParasePortraitModelAdjust(std::string_view str);
};

/// The groups in which skins are sold.
struct Config::CfgSkinAEGroup {
    struct Table {
        int32_t Id = 0;
        std::string Name;
        std::string NameLong;
        std::string SkinGroupDesc;
        std::string SkinTehuiDesc;  ///< The text of its special offer.
        std::vector<int32_t> SkinIDs;
        std::string Icon;
        bool Show = false;
    };

    static inline RowList<Table> _skinGroupTable;
    static inline IdMap _skinAEGroupLookup;  ///< A skin to the first group that lists it.

    static void LoadData();
};

/// How the cannons that come with skins fire.
struct Config::CfgSkinCannon {
    struct Table {
        int32_t CannonID = 0;
        std::vector<int32_t> AttackFrameList;
        std::vector<int32_t> BufferFrameList;
        bool IsHideGunBase = false;
        int32_t AudioType = 0;
        bool IsRotateNet = false;
        bool hideFuryEffect = false;
        bool isShowSpecialEffect = false;
        int32_t NormalFireMode = 0;
        int32_t ShowNormalFireTime = 0;
    };

    static inline RowList<Table> _tables;

    static void LoadData();
    /// Logs a miss as an error.
    static std::shared_ptr<Table> GetTable(int32_t cannonID);
    static bool Find(int32_t cannonID);
};

}  // namespace Fish
