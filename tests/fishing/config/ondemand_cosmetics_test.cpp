/*
 * Checks the tables of decorations, skins, pets and pet cannons: how each cell is converted, what
 * empty or absent cells give, which row wins when a key repeats, and which problems are logged
 * instead of thrown. The column strings are shared between the check of a full record and the
 * tests that build rows with a few chosen cells. Several tests declare a Logged object before the
 * calls they watch and compare its complete list of messages, so an extra message fails them as
 * well as a missing one.
 */
#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/ondemand/decorations.h"
#include "fishing/config/ondemand/personal_space.h"
#include "fishing/config/ondemand/pet_cannons.h"
#include "fishing/config/ondemand/pets.h"
#include "fishing/config/ondemand/skins.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

// The two lists treat zero differently: it is dropped from method, where 3,0,5 gives 3 and 5, but
// kept in suit_list, where 1|0|2 stays three long.
constexpr std::string_view kDecoration =
    "#id #type $sort ?show #show_type ab_name name_icon method=3,0,5>[3,5] #item_id #time "
    "suit_list=1|0|2>[1,0,2] ?price";
constexpr std::string_view kPath = "$id #type tag ?jump";
constexpr std::string_view kMethod = "$id desc #action";
// PetId has nothing after its >, because it selects the pet's list and is not shown in the record
// itself.
constexpr std::string_view kPetPrivilege =
    "PetId=7> #PrivilegeId #PrivilegeType #PrivilegeGlobalId #PrivilegeUnLockLevel PrivilegeDescKey";
constexpr std::string_view kSkinGroup = "#ID Name NameLong SkinGroupDesc SkinTehuiDesc #SkinID[|] Icon ?Show";
// One cell can fill several fields and several cells one field. The range 1.5-3 gives a low and a
// high time; the four seat angles show nothing by themselves and come out as one list of four
// vectors. In skill2Consume, 2001:10 becomes {2001,1,10}, with a middle 1 that is not in the cell.
constexpr std::string_view kPetCannon =
    "#cannon_id attack_frame buffer_frame bullet_frame #audioType #isRotateNet #normalFireMode "
    "idleShowRandomTime=1.5-3>1.5f >3f skill2Consume=2001:10,2002:20>[{2001,1,10},{2002,1,20}] "
    "#skill2cd #skill2energyMax IdleEulerSeat1=1,0,0> IdleEulerSeat2=2,0,0> IdleEulerSeat3=3,0,0> "
    "IdleEulerSeat4=4,0,0> >[(1,0,0),(2,0,0),(3,0,0),(4,0,0)] AttackEuler=1,2,3>(1,2,3) "
    "IdlePos=4,5,6>(4,5,6) %AttackScale #SymmetryType";

TEST(Decorations, ReadTheirColumns) {
    ExpectColumns("ct_personal_dec", Config::CfgPersonalDec::LoadData, Config::CfgPersonalDec::GetDecorationTable,
                  kDecoration);
    ExpectColumns("ct_personal_info", Config::CfgPersonalInfo::LoadData, Config::CfgPersonalInfo::GetDecorationTable,
                  "$id #type #quality $sort ?show ?suite ab_name #show_type name name_icon tag #method[,] "
                  "$time_limit audio width");
    ExpectColumns("ct_personal_info_path", Config::CfgPersonalInfoPath::LoadData,
                  Config::CfgPersonalInfoPath::GetDecorationPathTable, kPath);
    ExpectColumns("ct_personal_method", Config::CfgPersonalMethod::LoadData,
                  Config::CfgPersonalMethod::GetDecMethodTable, kMethod);
    ExpectColumns("ct_personal_title", Config::CfgPersonalTitle::LoadData, Config::CfgPersonalTitle::GetTable,
                  "#id title_icon bg title_enter_audio card card_icon card_effect card_effect_small ring_icon "
                  "ring_animation ?ring_2d broadcast_icon broadcast_animation gunlevel_icon gunlevel boliqiu_icon "
                  "boliqiu_effect_preview boliqiu_effect cannon_effect cannon_audio entershow_animation "
                  "xinxikuang_icon xinxikuang_left xinxikuang_right");
}

TEST(Decorations, AreFoundByItemAndKnowTheirSuits) {
    using Dec = Config::CfgPersonalDec;
    ConfigFiles files;
    // Decorations 1 and 2 share item 50 so that the lookup has to choose, and it returns the
    // first. Decoration 3 has item 0, yet looking up 0 gives 0 and not 3, so that value never
    // leads to a decoration. Its empty time becomes -1.
    files.Set("ct_personal_dec", TableOf(kDecoration, {"id=1 item_id=50", "id=2 item_id=50",
                                                       "id=3 item_id=0 time= price= method= suit_list="}));
    Dec::LoadData();
    const Logged logged;

    EXPECT_EQ(Dec::ItemID2DecID(50), 1);
    EXPECT_EQ(Dec::ItemID2DecID(0), 0);
    EXPECT_EQ(Dec::GetDecorationTable(3)->Time, -1);
    EXPECT_TRUE(Dec::HasTitleSuit(1, Dec::ETitleSuitType::Ring));
    EXPECT_FALSE(Dec::HasTitleSuit(1, Dec::ETitleSuitType::PersonInfoBg));
    // The low 32 bits of this id are 1, so cutting it to 32 bits would wrongly find decoration 1.
    // The full number must appear in the warning.
    EXPECT_FALSE(Dec::HasTitleSuit(0x1'0000'0001, Dec::ETitleSuitType::Ring));
    EXPECT_EQ(Config::CfgPersonalInfo::GetDecorationType(5), 0);
    // The two kinds of lookup report an unknown id differently, one with a warning and the other
    // with an error. The lookup of item 0 and the suit that decoration 1 lacks log nothing.
    EXPECT_THAT(logged.Warnings(), ElementsAre("Not found decoration table : 4294967297"));
    EXPECT_THAT(logged.Errors(), ElementsAre("Not found decoration table : 5"));
}

// Paths and methods keep the first row when 5 and 05 turn out to be one number. Pet cannons refuse
// a second row with the same id and fail, with the first still stored. Privileges treat a repeated
// pet as normal and collect its rows in one list.
TEST(DecorationsAndPets, KeepTheRuleOfTheirMapsForARepeatedKey) {
    using Path = Config::CfgPersonalInfoPath;
    using Method = Config::CfgPersonalMethod;
    using Cannon = Config::CfgPetCannon;
    using Privileges = Config::CfgShenWeiSystemPrivilege;
    const StoredRows cases[] = {
        {"ct_personal_info_path",
         Path::LoadData,
         kPath,
         {"id=5 tag=a", "id=05 tag=b"},
         [] { return KeysAnd(Path::_decorationPathDic, &Path::DecorationPathTable::MethodDesc); },
         "5='a';"},
        {"ct_personal_method",
         Method::LoadData,
         kMethod,
         {"id=5 desc=a", "id=05 desc=b"},
         [] { return KeysAnd(Method::_decorationPathDic, &Method::DecMethodTable::MethodDesc); },
         "5='a';"},
        {"ct_shenwei_cannon",
         Cannon::LoadData,
         kPetCannon,
         {"cannon_id=5 bullet_frame=a", "cannon_id=5 bullet_frame=b"},
         [] { return KeysAnd(Cannon::_dataPetCannon, &Cannon::DataPetCannon::bullet_frame); },
         "5='a';",
         R"(ct_shenwei_cannon, line 3, column "cannon_id": the key "5" is there already)"},
        {"ct_shenwei_system_privilege",
         Privileges::LoadData,
         kPetPrivilege,
         {"PetId=5 PrivilegeId=1", "PetId=5 PrivilegeId=2", "PetId=7 PrivilegeId=3", "PetId=5 PrivilegeId=4"},
         [] {
             // Reduces each list of records to its ids, so the result shows grouping and order:
             // pet 5 gets 1, 2 and 4 although a row of pet 7 stands between them.
             return KeysAnd(Privileges::_shenweiSystemPrivilegeDirs, [](const auto& list) {
                 std::vector<int32_t> ids;
                 for (const auto& privilege : list) ids.push_back(privilege->PrivilegeId);
                 return ids;
             });
         },
         "5=[1,2,4];7=[3];"},
    };
    ExpectStored(cases);
}

TEST(Skins, ReadTheirColumns) {
    // The theme cell fills two fields, hence the second 't' without a column. A vector takes the
    // first three of its numbers and ignores a fourth. In portrait_position a piece that is not a
    // number becomes 0, so the pieces after it keep their places.
    ExpectColumns("ct_skin", Config::CfgSkin::LoadData, Config::CfgSkin::GetSkinTable,
                  "#SkinID Name theme=t>'t' previewAtlas showTime=2.5>2.5f ?isNew >'t' !rotation #type bgm "
                  "skin_type source=1_5;2_7>[{1,5},{2,7}] #cannon_id1 #cannon_id2 special_property gift_jump !model "
                  "#dress_fragments_number #crossfade #skip_enter_anim %showUITime %personal_offset_x "
                  "%personal_rotate_y ?switch_state %max_scale %default_size max_position=1,2,3,4>(1,2,3) "
                  "root_rotation=4,5,6>(4,5,6) role_rotation=7,8,9>(7,8,9) portrait_position=1|x|2>[1f,0f,2f] "
                  "bomb_video %portrait_rotation_offset_x %portrait_rotation_offset_y");
    ExpectColumns("ct_skin_ae_group", Config::CfgSkinAEGroup::LoadData,
                  FirstOf(Config::CfgSkinAEGroup::_skinGroupTable), kSkinGroup);
    // Empty pieces of a frame list are skipped, also after a trailing comma, and an empty cell
    // gives an empty list.
    ExpectColumns("ct_skin_cannon", Config::CfgSkinCannon::LoadData, Config::CfgSkinCannon::GetTable,
                  "#cannon_id attack_frame=3,,5,>[3,5] buffer_frame=>[] !hideGunBase #audioType !isRotateNet "
                  "?hideFuryEffect ?isShowSpecialEffect #normalFireMode #showNormalFireTime");
}

// The six entries after dress_fragments_number stand where the full table has crossfade,
// skip_enter_anim, showUITime, personal_offset_x, personal_rotate_y and switch_state. Without
// those columns crossfade is 1 and showUITime 2.5, while the others are 0 or false. An empty
// portrait_position gives six zeros, not an empty list.
TEST(Skins, FillInEmptyAndAbsentCells) {
    ExpectColumns("ct_skin", Config::CfgSkin::LoadData, Config::CfgSkin::GetSkinTable,
                  "#SkinID Name theme=t>'t' previewAtlas showTime=2.5>2.5f ?isNew >'t' !rotation #type bgm "
                  "skin_type source=>[] #cannon_id1 #cannon_id2 special_property gift_jump !model "
                  "#dress_fragments_number >1 >0 >2.5f >0f >0f >false %max_scale %default_size "
                  "max_position=1,2,3,4>(1,2,3) root_rotation=4,5,6>(4,5,6) role_rotation=7,8,9>(7,8,9) "
                  "portrait_position=>[0f,0f,0f,0f,0f,0f] bomb_video portrait_rotation_offset_x=>0f "
                  "portrait_rotation_offset_y=>0f");
    // Too few parts are an error although extra ones are ignored, and a source without its
    // underscore fails the whole text.
    EXPECT_THROW(Config::CfgSkin::ParseStrToVec3("1,2"), FormatError);
    EXPECT_THROW(Config::CfgSkin::ParaseSource("1_5;2"), FormatError);
}

TEST(Skins, BelongToTheFirstGroupThatListsThem) {
    using Groups = Config::CfgSkinAEGroup;
    ConfigFiles files;
    // Skin 2 is in groups 3 and 8. The lookup keeps group 3 and logs the clash, but group 8 still
    // lists the skin among its own. Group 9 has an empty cell and adds no skin to the lookup.
    files.Set("ct_skin_ae_group", TableOf(kSkinGroup, {"ID=3 SkinID=1|2", "ID=8 SkinID=2|4", "ID=9 SkinID="}));
    const Logged logged;
    Groups::LoadData();
    // The index is the position in the file, so 1 is the second row, the group with ID 8.
    EXPECT_THAT(Groups::_skinGroupTable.at(1)->SkinIDs, ElementsAre(2, 4));
    EXPECT_THAT(logged.Errors(), ElementsAre("2 has duplicate group id "));

    files.Remove("ct_skin_ae_group");
    // A failed load has already emptied the list of groups but leaves the lookup from skin to
    // group as it was, so the two no longer match until a load succeeds.
    EXPECT_THROW(Groups::LoadData(), IoError);
    EXPECT_THAT(Groups::_skinGroupTable, IsEmpty());
    EXPECT_THAT(Groups::_skinAEGroupLookup, ElementsAre(Pair(1, 3), Pair(2, 3), Pair(4, 8)));
}

TEST(Pets, ReadTheirColumns) {
    ExpectColumns("ct_shenwei_system", Config::CfgShenWeiSystem::LoadData,
                  Config::CfgShenWeiSystem::GetShenWeiSystemTable,
                  "#PetId #PetPieceItemId #PetMaxLevel Bgm PetName PetDesc TemplateName NoticeImg IdleToHighMusic "
                  "HighToIdleMusic %ShowTime %ShowUiTime ?IsNew ?IsRotation ?IsSkipShowAnim #CannonIds[;] "
                  "#CannonUnlockLevels[;] PetHeadImg[;] %personal_offset_x %personal_rotate_y");
    // The lookup returns all rows of a pet, so the lambda takes the first to compare a single
    // record. Require turns a missing list into a failure with a clear name.
    ExpectColumns(
        "ct_shenwei_system_privilege", Config::CfgShenWeiSystemPrivilege::LoadData,
        [](int pet) {
            return Require(Config::CfgShenWeiSystemPrivilege::GetPetPrivilegeListsTable(pet), "The pet").at(0);
        },
        kPetPrivilege);
    ExpectColumns(
        "ct_shenwei_system_skill", Config::CfgShenWeiSystemSkill::LoadData,
        [](int pet) { return Require(Config::CfgShenWeiSystemSkill::GetPetSkillListsTable(pet), "The pet").at(0); },
        "PetId=7> #SkillId #SkillType #SkillUnLockLevel SkillIcon SkillTitleKey SkillContentKey "
        "#SkillContentRow");
    ExpectColumns("ct_shenwei_system_source", Config::CfgShenWeiSystemSource::LoadData,
                  Config::CfgShenWeiSystemSource::GetShenWeiSystemSourceTable,
                  "#PetId PetSourceType[;] PetSourceDescKey[;]");
    ExpectColumns("ct_shenwei_cannon", Config::CfgPetCannon::LoadData, Config::CfgPetCannon::GetList, kPetCannon);
}

TEST(Pets, AMisshapenRangeOrVectorIsLoggedAndTheLoadGoesOn) {
    ConfigFiles files;
    // The first row names no cannon_id and gets 7 from the column description, which is the key
    // looked up below. The second row has a range without a dash, which logs nothing.
    files.Set("ct_shenwei_cannon", TableOf(kPetCannon, {"idleShowRandomTime=a-3 AttackEuler= IdlePos=1,2",
                                                        "cannon_id=8 idleShowRandomTime=2"}));
    const Logged logged;
    Config::CfgPetCannon::LoadData();

    // The messages show the order of work: the vectors come first and the range last, although its
    // column stands before theirs. The last message says that the content is not a number.
    EXPECT_THAT(logged.Errors(), ElementsAre("StringToVector3  Input string is null or empty.",
                                             "Input string does not contain exactly 3 parts.", "内容不是数字"));
    // Only the low half of a-3 is bad, but the high half is not stored either.
    EXPECT_EQ(Config::CfgPetCannon::GetList(7)->idleShowTimeHigh, 0);
    EXPECT_EQ(Show(Config::CfgPetCannon::GetList(7)->IdlePos), "(0,0,0)");
    EXPECT_EQ(Show(Config::CfgPetCannon::StringToVector3("1, 2 ,3")), "(1,2,3)");
    EXPECT_THROW(Config::CfgPetCannon::GetList(9), KeyError);
}

// The range and the consumes are made last, in that order. In the first case AttackScale throws
// before the bad range is looked at, so nothing is logged. In the second the empty vector and the
// bad range are both logged before the empty skill2Consume throws. Moving either step earlier
// would change which messages appear before a failure.
TEST(Pets, MakeACannonsRangeAndConsumesOnlyAfterItsOtherCells) {
    const struct {
        std::string row;
        std::string failing;
        std::vector<std::string> errors;
    } cases[] = {
        {"idleShowRandomTime=a-3 AttackScale=x", "AttackScale", {}},
        {"idleShowRandomTime=a-3 AttackEuler= skill2Consume=",
         "skill2Consume",
         {"StringToVector3  Input string is null or empty.", "内容不是数字"}},
    };
    for (const auto& [row, failing, errors] : cases) {
        SCOPED_TRACE(row);
        ConfigFiles files;
        files.Set("ct_shenwei_cannon", TableOf(kPetCannon, {row}));
        // A new object for each case keeps the messages of one load out of the next comparison.
        const Logged logged;
        EXPECT_THAT([] { Config::CfgPetCannon::LoadData(); },
                    ThrowsMessage<FormatError>(HasSubstr("column \"" + failing + "\"")));
        EXPECT_EQ(logged.Errors(), errors);
    }
}

}  // namespace
