/*
 * Loads four tables about pets and answers queries by pet id. The system and source tables become
 * flat lists that are searched by their PetId field, while the privilege and skill tables become
 * groups, so that one query returns a pet's rows together. The queries read just the static
 * container of their struct, so its LoadData has to run first. The string helpers apply the cell
 * parser to plain text and use no table.
 */
#include "fishing/config/ondemand/pets.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::CfgShenWeiSystem::LoadData() {
    Load("ct_shenwei_system", List(_ShenWeiTables), [](const Row& row) {
        // Plain cells convert to the type of the field they set, while lists need a List call with
        // their separator. CannonIds "11;12" and CannonUnlockLevels "1;5" give two lists with
        // matching positions, so cannon 12 goes with level 5.
        return PetInfo{
            .PetId = row["PetId"],
            .PetPiectItemId = row["PetPieceItemId"],
            .PetMaxLevel = row["PetMaxLevel"],
            .Bgm = row["Bgm"],
            .PetName = row["PetName"],
            .PetDesc = row["PetDesc"],
            .TemplateName = row["TemplateName"],
            .NoticeImg = row["NoticeImg"],
            .IdleToHighMusic = row["IdleToHighMusic"],
            .HighToIdleMusic = row["HighToIdleMusic"],
            .ShowTime = row["ShowTime"],
            .ShowUiTime = row["ShowUiTime"],
            .IsNew = row["IsNew"],
            .IsRotation = row["IsRotation"],
            .IsSkipShowAnim = row["IsSkipShowAnim"],
            .CannonIds = row["CannonIds"].List<int32_t>(';'),
            .CannonUnlockLevels = row["CannonUnlockLevels"].List<int32_t>(';'),
            .PetHeadImg = row["PetHeadImg"].List<std::string>(';'),
            .PersonalOffsetX = row["personal_offset_x"],
            .PersonalRotateY = row["personal_rotate_y"],
        };
    });
}

// Gives null for an unknown pet and logs nothing here; Contain rests on that null.
std::shared_ptr<Config::CfgShenWeiSystem::PetInfo> Config::CfgShenWeiSystem::GetShenWeiSystemTable(int32_t petId) {
    return Lookup(_ShenWeiTables, &PetInfo::PetId, petId);
}

// Runs the same search as GetShenWeiSystemTable, so a caller that also needs the row can fetch it
// once and test it for null.
bool Config::CfgShenWeiSystem::Contain(int32_t petId) {
    return Lookup(_ShenWeiTables, &PetInfo::PetId, petId) != nullptr;
}

// The parser of CannonIds with a separator of the caller's choice: "3,4" with ',' gives 3 and 4.
std::vector<int32_t> Config::CfgShenWeiSystem::StringToIntList(std::string_view str, char separator) {
    return Cell(str).List<int32_t>(separator);
}

std::vector<std::string> Config::CfgShenWeiSystem::StringToStringList(std::string_view str, char separator) {
    return Cell(str).List<std::string>(separator);
}

void Config::CfgShenWeiSystemPrivilege::LoadData() {
    // PetId selects the group and is not copied into PrivilegeInfo, so a row taken out of its
    // group no longer tells its pet.
    Load("ct_shenwei_system_privilege", Groups(_shenweiSystemPrivilegeDirs, "PetId"), [](const Row& row) {
        return PrivilegeInfo{
            .PrivilegeId = row["PrivilegeId"],
            .PrivilegeType = row["PrivilegeType"],
            .PrivilegeGlobalId = row["PrivilegeGlobalId"],
            .PrivilegeUnLockLevel = row["PrivilegeUnLockLevel"],
            .PrivilegeDescKey = row["PrivilegeDescKey"],
        };
    });
}

// Returns the pet's group without regard to level; comparing PrivilegeUnLockLevel is left to the
// caller.
std::shared_ptr<RowList<Config::CfgShenWeiSystemPrivilege::PrivilegeInfo>>
Config::CfgShenWeiSystemPrivilege::GetPetPrivilegeListsTable(int32_t petId) {
    return Lookup(_shenweiSystemPrivilegeDirs, petId);
}

void Config::CfgShenWeiSystemSkill::LoadData() {
    // Several rows may share a PetId, as with the privileges; they land in one group.
    Load("ct_shenwei_system_skill", Groups(_shenweiSystemSkillDirs, "PetId"), [](const Row& row) {
        return SkillInfo{
            .SkillId = row["SkillId"],
            .SkillType = row["SkillType"],
            .SkillUnLockLevel = row["SkillUnLockLevel"],
            .SkillIcon = row["SkillIcon"],
            .SkillTitleKey = row["SkillTitleKey"],
            .SkillContentKey = row["SkillContentKey"],
            .SkillContentRow = row["SkillContentRow"],
        };
    });
}

// Takes no level, so skills that the pet has yet to unlock are in the result too.
std::shared_ptr<RowList<Config::CfgShenWeiSystemSkill::SkillInfo>> Config::CfgShenWeiSystemSkill::GetPetSkillListsTable(
    int32_t petId) {
    return Lookup(_shenweiSystemSkillDirs, petId);
}

void Config::CfgShenWeiSystemSource::LoadData() {
    Load("ct_shenwei_system_source", List(_ShenWeiSourceTables), [](const Row& row) {
        // A source is spread over two cells and joined by position: "a;b" and "k1;k2" pair a with
        // k1 and b with k2.
        return PetSourceInfo{
            .PetId = row["PetId"],
            .PetSourceType = row["PetSourceType"].List<std::string>(';'),
            .PetSourceDescKey = row["PetSourceDescKey"].List<std::string>(';'),
        };
    });
}

// One row holds the pet's sources as lists, so a search for a single row is enough.
std::shared_ptr<Config::CfgShenWeiSystemSource::PetSourceInfo>
Config::CfgShenWeiSystemSource::GetShenWeiSystemSourceTable(int32_t petId) {
    return Lookup(_ShenWeiSourceTables, &PetSourceInfo::PetId, petId);
}

std::vector<std::string> Config::CfgShenWeiSystemSource::StringToStringList(std::string_view str, char separator) {
    return Cell(str).List<std::string>(separator);
}

}  // namespace Fish
