/*
 * Loads the skins, the groups in which they are sold and the cannons that come with them, and
 * answers queries on skins and cannons. CfgSkin builds its rows with local parsers for vectors,
 * sources and portrait values, which its public string methods offer for plain text too.
 * CfgSkinAEGroup fills two containers in one pass, the list of groups and a map from skin to
 * group, which have to stay in step. The queries search static lists, so the load of their struct
 * comes first.
 */
#include "fishing/config/ondemand/skins.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "platform/core/log.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// Asks for at least three pieces, so a longer text is accepted, where the pet cannons' ExactVector
// would log an error and give zero.
Vec3 LeadingVector(const Cell& cell) { return Vector(cell.SplitAtLeast(',', 3)); }

/// Reads "1_5;2_7".
std::vector<Config::CfgSkin::SourceInfo> Sources(const Cell& cell) {
    std::vector<Config::CfgSkin::SourceInfo> sources;
    // An empty cell means no sources. It is settled before the loop, which demands two parts of
    // each piece.
    if (cell.Empty()) return sources;
    for (const Cell& source : cell.Split(';')) {
        const auto pair = source.SplitAtLeast('_', 2);
        // For "1_5;2_7" this adds type 1 with parameter 5, then type 2 with parameter 7, in the
        // order of the text.
        sources.push_back({.SourceType = pair[0], .SourceParam = pair[1]});
    }
    return sources;
}

std::vector<float> PortraitAdjust(const Cell& cell) {
    // An empty cell gives six zeros. Otherwise the text sets the length, and a piece that is not a
    // number counts as zero: "1|x|3" gives 1, 0 and 3, so the result need not have six values.
    return cell.Empty() ? std::vector<float>(6) : cell.List<float>('|', kBadPieceIsZero);
}

}  // namespace

void Config::CfgSkin::LoadData() {
    // IfAbsent stands in for a missing column, IfEmpty for an empty cell. The defaults in
    // SkinTable play no part in a load, as every field is set here: MaxScale comes from max_scale
    // and not from the 2.4 in the header.
    Load("ct_skin", List(_skinTables), [](const Row& row) {
        // Some columns differ in name from their field: Theme and skinThemeIcon both take theme,
        // SkinType takes type, but PmxType takes skin_type. A row without showUITime falls back on
        // its showTime, so a showTime of 3 makes both times 3.
        return SkinTable{
            .SkinID = row["SkinID"],
            .Name = row["Name"],
            .Theme = row["theme"],
            .previewAtlas = row["previewAtlas"],
            .ShowTime = row["showTime"],
            .isNew = row["isNew"],
            .skinThemeIcon = row["theme"],
            .canRotation = row["rotation"].NonZero(),
            .SkinType = row["type"],
            .bgm = row["bgm"],
            .PmxType = row["skin_type"],
            .SourceInfos = Sources(row["source"]),
            .CannonID1 = row["cannon_id1"],
            .CannonID2 = row["cannon_id2"],
            .SpecialProperty = row["special_property"],
            .GiftIconName = row["gift_jump"],
            .IsDoubleSkin = row["model"].NonZero(),
            .DressFragmentsNumber = row["dress_fragments_number"],
            .CrossFade = row.IfAbsent("crossfade", 1),
            .SkipEnterAnim = row.IfAbsent("skip_enter_anim", 0),
            .ShowUITime = row.IfAbsent<float>("showUITime", row["showTime"]),
            .PersonalOffsetX = row.IfAbsent("personal_offset_x", 0.0f),
            .PersonalRotateY = row.IfAbsent("personal_rotate_y", 0.0f),
            .SwitchState = row.IfAbsent("switch_state", false),
            .MaxScale = row["max_scale"],
            .DefaultScale = row["default_size"],
            .MaxPostion = LeadingVector(row["max_position"]),
            .MaxRotationRoot = LeadingVector(row["root_rotation"]),
            .MaxRotationRole = LeadingVector(row["role_rotation"]),
            .modelAdjustPortrait = PortraitAdjust(row["portrait_position"]),
            .BombVideo = row["bomb_video"],
            .PortraitRotationOffsetX = row["portrait_rotation_offset_x"].IfEmpty(0.0f),
            .PortraitRotationOffsetY = row["portrait_rotation_offset_y"].IfEmpty(0.0f),
        };
    });
}

// Gives null for an unknown skin, which is what Contain tests.
std::shared_ptr<Config::CfgSkin::SkinTable> Config::CfgSkin::GetSkinTable(int32_t skinID) {
    return Lookup(_skinTables, &SkinTable::SkinID, skinID);
}

bool Config::CfgSkin::Contain(int32_t skinID) { return Lookup(_skinTables, &SkinTable::SkinID, skinID) != nullptr; }

Vec3 Config::CfgSkin::ParseStrToVec3(std::string_view str) { return LeadingVector(Cell(str)); }

std::vector<Config::CfgSkin::SourceInfo> Config::CfgSkin::ParaseSource(std::string_view str) {
    return Sources(Cell(str));
}

// Empty text gives six zeros here too, as in a load.
std::vector<float> Config::CfgSkin::ParasePortraitModelAdjust(std::string_view str) {
    return PortraitAdjust(Cell(str));
}

void Config::CfgSkinAEGroup::LoadData() {
    // The list is emptied before Load is called, whereas the lookup is handed to Load as Emptied.
    _skinGroupTable.clear();
    // The lookup has to be empty before the first row is converted, or a second load would find
    // its own old entries and report the skins as duplicates.
    Load("ct_skin_ae_group", Emptying::AfterRead, All(List(_skinGroupTable), Emptied(_skinAEGroupLookup)),
         [](const Row& row) {
             auto group = Table{
                 .Id = row["ID"],
                 .Name = row["Name"],
                 .NameLong = row["NameLong"],
                 .SkinGroupDesc = row["SkinGroupDesc"],
                 .SkinTehuiDesc = row["SkinTehuiDesc"],
                 .SkinIDs = row["SkinID"].List<int32_t>('|', kOptionalList),
                 .Icon = row["Icon"],
                 .Show = row["Show"],
             };
             // Fills the second container while the row is converted, since Load itself stores
             // just the returned group.
             for (const int32_t skin : group.SkinIDs) {
                 // emplace never overwrites, so the first group wins. If group 1 lists "10|11" and
                 // group 2 lists "11|12", skin 11 stays with group 1 and is logged, and 12 goes to
                 // group 2. The SkinIDs of group 2 still hold 11.
                 if (!_skinAEGroupLookup.emplace(skin, group.Id).second)
                     Log::Error("{0} has duplicate group id ", skin);
             }
             return group;
         });
}

void Config::CfgSkinCannon::LoadData() {
    Load("ct_skin_cannon", List(_tables), [](const Row& row) {
        // The frame lists leave out empty pieces, so "1,,3" gives 1 and 3. NonZero turns a number
        // into a flag.
        return Table{
            .CannonID = row["cannon_id"],
            .AttackFrameList = row["attack_frame"].List<int32_t>(',', kSkipEmptyPieces),
            .BufferFrameList = row["buffer_frame"].List<int32_t>(',', kSkipEmptyPieces),
            .IsHideGunBase = row["hideGunBase"].NonZero(),
            .AudioType = row["audioType"],
            .IsRotateNet = row["isRotateNet"].NonZero(),
            .hideFuryEffect = row["hideFuryEffect"],
            .isShowSpecialEffect = row["isShowSpecialEffect"],
            .NormalFireMode = row["normalFireMode"],
            .ShowNormalFireTime = row["showNormalFireTime"],
        };
    });
}

// A miss is logged as an error, so test with Find where a missing cannon is normal.
std::shared_ptr<Config::CfgSkinCannon::Table> Config::CfgSkinCannon::GetTable(int32_t cannonID) {
    return OrLog(Lookup(_tables, &Table::CannonID, cannonID), LogLevel::Error, "Not found CfgSkinCannon table : {0}",
                 cannonID);
}

// The same search as GetTable, without the log.
bool Config::CfgSkinCannon::Find(int32_t cannonID) { return Lookup(_tables, &Table::CannonID, cannonID) != nullptr; }

}  // namespace Fish
