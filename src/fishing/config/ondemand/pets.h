/*
 * Declares the rows, storage and queries for four sets of pet data: the pets themselves, their
 * privileges, their skills and their sources. Each struct pairs a static container with the
 * LoadData that fills it and a query by pet id that reads it, so the load comes first. The pet id
 * ties the four together: it is a field in the flat lists of pets and sources, and the key of the
 * groups of privileges and skills.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The divine-weapon pets.
struct Config::CfgShenWeiSystem {
    // The defaults matter just for a PetInfo made elsewhere, as LoadData sets every field from the
    // row.
    struct PetInfo {
        int32_t PetId = 0;
        int32_t PetPiectItemId = 0;  ///< Its fragment. The rules know it by this spelling.
        int32_t PetMaxLevel = 0;
        std::string Bgm;
        std::string PetName;
        std::string PetDesc;
        std::string TemplateName;
        std::string NoticeImg;
        std::string IdleToHighMusic;
        std::string HighToIdleMusic;
        float ShowTime = 0;
        float ShowUiTime = 0;
        bool IsNew = false;
        bool IsRotation = false;
        bool IsSkipShowAnim = false;
        std::vector<int32_t> CannonIds;
        std::vector<int32_t> CannonUnlockLevels;  ///< Parallel to `CannonIds`.
        // Split at ';' like the cannon lists, so a pet can have several images.
        std::vector<std::string> PetHeadImg;
        float PersonalOffsetX = 0;
        float PersonalRotateY = 0;
    };

    // Being inline, it can be defined in the header while the whole program shares one list.
    static inline RowList<PetInfo> _ShenWeiTables;

    static void LoadData();
    // Null when no row has this id.
    static std::shared_ptr<PetInfo> GetShenWeiSystemTable(int32_t petId);
    static bool Contain(int32_t petId);
    static std::vector<int32_t> StringToIntList(std::string_view str, char separator);
    static std::vector<std::string> StringToStringList(std::string_view str, char separator);
};

/// The privileges that each pet unlocks, level by level.
struct Config::CfgShenWeiSystemPrivilege {
    // Has no PetId, since the key of its group carries it.
    struct PrivilegeInfo {
        int32_t PrivilegeId = 0;
        int32_t PrivilegeType = 0;
        int32_t PrivilegeGlobalId = 0;
        int32_t PrivilegeUnLockLevel = 0;
        std::string PrivilegeDescKey;
    };

    // Maps a pet id to the list of that pet's rows.
    static inline RowGroups<int32_t, PrivilegeInfo> _shenweiSystemPrivilegeDirs;

    static void LoadData();
    static std::shared_ptr<RowList<PrivilegeInfo>> GetPetPrivilegeListsTable(int32_t petId);
};

/// The skills that each pet unlocks, level by level.
struct Config::CfgShenWeiSystemSkill {
    // As with PrivilegeInfo, the pet's id is the key of the group and not a field.
    struct SkillInfo {
        int32_t SkillId = 0;
        int32_t SkillType = 0;
        int32_t SkillUnLockLevel = 0;
        std::string SkillIcon;
        std::string SkillTitleKey;
        std::string SkillContentKey;
        int32_t SkillContentRow = 0;
    };

    static inline RowGroups<int32_t, SkillInfo> _shenweiSystemSkillDirs;

    static void LoadData();
    // Gives the pet's whole group, not a single skill.
    static std::shared_ptr<RowList<SkillInfo>> GetPetSkillListsTable(int32_t petId);
};

/// Where each pet can be obtained.
struct Config::CfgShenWeiSystemSource {
    // Unlike a privilege or a skill, a source has no row of its own; a pet's sources share one
    // row.
    struct PetSourceInfo {
        int32_t PetId = 0;
        std::vector<std::string> PetSourceType;
        std::vector<std::string> PetSourceDescKey;  ///< Parallel to `PetSourceType`.
    };

    // Searched by PetId, so the row has to keep the id as a field.
    static inline RowList<PetSourceInfo> _ShenWeiSourceTables;

    static void LoadData();
    static std::shared_ptr<PetSourceInfo> GetShenWeiSystemSourceTable(int32_t petId);
    static std::vector<std::string> StringToStringList(std::string_view str, char separator);
};

}  // namespace Fish
