/*
 * Checks what remains in the static storage of each on-demand config class when a load finds its
 * file missing. A case pairs a Reload, made by Of, with one flag for each storage. The loop
 * removes the files, puts one dummy entry into each storage, runs the load, expects an IoError,
 * and compares which storages still have something in them. A class that opens its file before
 * clearing keeps the dummy entry, while one that clears first ends up empty. The steps depend on
 * their order: without the fill before the load, the two kinds of class would look the same.
 */
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

#include <gmock/gmock.h>

#include "fishing/config/ondemand/activities.h"
#include "fishing/config/ondemand/boss_gifts.h"
#include "fishing/config/ondemand/bosses.h"
#include "fishing/config/ondemand/check_in.h"
#include "fishing/config/ondemand/collections.h"
#include "fishing/config/ondemand/decorations.h"
#include "fishing/config/ondemand/features.h"
#include "fishing/config/ondemand/gifts.h"
#include "fishing/config/ondemand/personal_space.h"
#include "fishing/config/ondemand/pet_cannons.h"
#include "fishing/config/ondemand/pets.h"
#include "fishing/config/ondemand/privileges.h"
#include "platform/core/error.h"
#include "support/config_files.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

/// Puts a record, or a text, into storage of any kind.
template <class Storage>
void Fill(Storage& storage) {
    using Entry = std::ranges::range_value_t<Storage>;
    // Only maps have both key_type and try_emplace, so lists take the last branch. The test is
    // made at compile time, and the branches not taken are never instantiated, which matters
    // because Entry::element_type does not exist for the pairs of a map.
    if constexpr (requires { storage.try_emplace(typename Storage::key_type()); }) {
        using Mapped = typename Storage::mapped_type;
        // An element_type marks a map of shared pointers. Such a map gets a real default record,
        // so that code that follows the pointer does not meet null.
        if constexpr (requires { typename Mapped::element_type; }) {
            // The key is the default one, 0 for numbers and "" for strings. A single entry is
            // enough, as only emptiness is looked at later.
            storage[typename Storage::key_type()] = std::make_shared<typename Mapped::element_type>();
        } else {
            // Covers maps that hold plain values such as texts. The value may be empty, yet the
            // key is there, so the map no longer counts as empty.
            storage[typename Storage::key_type()] = Mapped();
        }
    } else {
        // A list is taken to hold shared pointers. A list of plain values would not compile here
        // and would need a branch of its own.
        storage.push_back(std::make_shared<typename Entry::element_type>());
    }
}

// Hides the differing storage types of the classes behind plain functions, so that one loop can
// handle maps and lists, alone or several at a time.
struct Reload {
    // Must name at least one file, because the first name labels the case in a failure.
    std::vector<std::string> files;
    std::function<void()> load;
    // Adds one entry to each storage and does not clear it first.
    std::function<void()> fill;
    // One flag for each storage, in the order in which they were passed to Of; true means that it
    // is not empty.
    std::function<std::vector<bool>()> kept;
};

/// The files that a load reads, the load, and the storage that it fills.
template <class... Storage>
Reload Of(std::vector<std::string> files, std::function<void()> load, Storage&... storage) {
    // The lambdas keep references to the storages, not copies, so they see what the load does.
    // That requires the storages to outlive the Reload, which holds for the static members used
    // here. The braces around the flags matter too: with a single storage they make a vector of
    // one flag, where parentheses would take the value as a size.
    return {std::move(files), std::move(load), [&storage...] { (Fill(storage), ...); },
            [&storage...] { return std::vector<bool>{!storage.empty()...}; }};
}

/// A load of a missing file fails, and the storage holds what it held before only where the class reads first.
TEST(OnDemandLoads, KeepTheirRowsOnAMissingFileOnlyWhenTheyReadFirst) {
    using Star = Config::CfgStarCheckin;
    // The flags line up with the storages passed to Of. In the two Star cases these are the lookup
    // and list for 31 days, then the lookup and list for 30 days. LoadData31 clears all four
    // before it reads, hence four times false. LoadData30 clears only its own pair, hence true,
    // true, false, false.
    const struct {
        Reload reload;
        // A change that moves the clearing in a load before or after the reading has to change
        // this flag as well. Callers notice the difference: after a failed load they find either
        // the old rows or none.
        std::vector<bool> kept;
    } cases[] = {
        {Of({"ct_boss_show"}, Config::CfgBossShow::LoadData, Config::CfgBossShow::_tables), {false}},
        {Of({"ct_boss_drop"}, Config::CfgBossDrop::LoadData, Config::CfgBossDrop::_bossDropTables), {false}},
        {Of({"ct_boss_gift_versioninfo", "ct_boss_gift_bossinfo"}, Config::CfgBossGift::LoadData,
            Config::CfgBossGift::_bossgift_versions_dict, Config::CfgBossGift::_bossgift_bosses_dict),
         {false, false}},
        {Of({"ct_game_music"}, Config::CfgGameMusic::LoadData, Config::CfgGameMusic::_bossMusicTables), {false}},
        {Of({"ct_legend_task"}, Config::CfgLegendTask::LoadData, Config::CfgLegendTask::_tables), {false}},
        {Of(
             {"ct_calendar"}, [] { Config::Cfg3rdCheckIn::LoadData("ct_calendar"); },
             Config::Cfg3rdCheckIn::_passDatas),
         {true}},
        {Of({"ct_anniversary_game"}, Config::CfgAnniversaryGame::LoadData, Config::CfgAnniversaryGame::_miniGameData),
         {true}},
        {Of({"ct_dragon_wish"}, Config::CfgDragonWish::LoadData, Config::CfgDragonWish::_tables), {false}},
        {Of({"ct_dragon_wish_big_icon"}, Config::CfgDragonWishBigIcon::LoadData, Config::CfgDragonWishBigIcon::_tables),
         {false}},
        {Of({"ct_fuxing_gift"}, Config::CfgFuXingGift::LoadData, Config::CfgFuXingGift::_fuXingGiftTables), {false}},
        {Of({"ct_grow_help_new"}, Config::CfgGrowHelpNew::LoadData, Config::CfgGrowHelpNew::_growHelpTables), {false}},
        {Of(
             {"ct_tab"}, [] { Config::CfgGiftMallGift::LoadData("ct_tab"); }, Config::CfgGiftMallGift::_tabInfoDic),
         {true}},
        {Of({"ct_gift_mall_shop"}, Config::CfgGiftMallShop::LoadData, Config::CfgGiftMallShop::_tabInfoDic), {true}},
        {Of({"ct_collect_hall"}, Config::CfgCollectHall::LoadData, Config::CfgCollectHall::_collectHallTables),
         {false}},
        {Of({"ct_longka"}, Config::CfgLongKa::LoadData, Config::CfgLongKa::_longKaTables), {false}},
        {Of({"ct_module_unlock"}, Config::CfgModuleUnlock::LoadData, Config::CfgModuleUnlock::_unlockInfoDict), {true}},
        {Of({"ct_personal_dec"}, Config::CfgPersonalDec::LoadData, Config::CfgPersonalDec::_decorationTables,
            Config::CfgPersonalDec::_itemId2DecIdLookup),
         {true, true}},
        {Of({"ct_personal_info"}, Config::CfgPersonalInfo::LoadData, Config::CfgPersonalInfo::_decorationTables),
         {true}},
        {Of({"ct_personal_info_path"}, Config::CfgPersonalInfoPath::LoadData,
            Config::CfgPersonalInfoPath::_decorationPathDic),
         {true}},
        {Of({"ct_personal_method"}, Config::CfgPersonalMethod::LoadData, Config::CfgPersonalMethod::_decorationPathDic),
         {true}},
        {Of({"ct_personal_title"}, Config::CfgPersonalTitle::LoadData, Config::CfgPersonalTitle::_titleTables), {true}},
        {Of({"ct_shenwei_system"}, Config::CfgShenWeiSystem::LoadData, Config::CfgShenWeiSystem::_ShenWeiTables),
         {false}},
        {Of({"ct_shenwei_system_privilege"}, Config::CfgShenWeiSystemPrivilege::LoadData,
            Config::CfgShenWeiSystemPrivilege::_shenweiSystemPrivilegeDirs),
         {false}},
        {Of({"ct_shenwei_system_skill"}, Config::CfgShenWeiSystemSkill::LoadData,
            Config::CfgShenWeiSystemSkill::_shenweiSystemSkillDirs),
         {false}},
        {Of({"ct_shenwei_system_source"}, Config::CfgShenWeiSystemSource::LoadData,
            Config::CfgShenWeiSystemSource::_ShenWeiSourceTables),
         {false}},
        {Of({"ct_shenwei_cannon"}, Config::CfgPetCannon::LoadData, Config::CfgPetCannon::_dataPetCannon), {true}},
        {Of({"ct_star_checkin_days_31"}, Star::LoadData31, Star::_daysLookUp31, Star::_tables31, Star::_daysLookUp30,
            Star::_tables30),
         {false, false, false, false}},
        {Of({"ct_star_checkin_days_30"}, Star::LoadData30, Star::_daysLookUp31, Star::_tables31, Star::_daysLookUp30,
            Star::_tables30),
         {true, true, false, false}},
        {Of({"ct_star_checkin_icon"}, Config::CfgStarCheckinIcon::LoadData, Config::CfgStarCheckinIcon::_tables),
         {false}},
        {Of({"ct_update_gift_client"}, Config::CfgUpdateGift::LoadData, Config::CfgUpdateGift::_updateGiftTables),
         {false}},
        {Of({"ct_pmx_xianding_gift"}, Config::CfgPmxXianDingGift::LoadData, Config::CfgPmxXianDingGift::_pmxGiftTables),
         {true}},
        {Of({"ct_zhanshen_gift2"}, Config::CfgZhanShenGift2::LoadData, Config::CfgZhanShenGift2::_zhanShenGiftTables),
         {false}},
        {Of({"ct_zsgift_one_versioninfo", "ct_zsgift_one_bossinfo"}, Config::CfgZSGiftOne::LoadData,
            Config::CfgZSGiftOne::_zsgift_one_versions_dict, Config::CfgZSGiftOne::_zsgift_one_bosses_dict),
         {false, false}},
        {Of({"ct_zhenbaoge_sell_item"}, Config::CfgZhenBaoGeBagSell::LoadData, Config::CfgZhenBaoGeBagSell::_passDatas),
         {false}},
        {Of({"ct_small_game_center"}, Config::CfgSmallGameCenter::LoadData,
            Config::CfgSmallGameCenter::_dataGameCenters),
         {false}},
        {Of({"ct_vip_privilege"}, Config::CfgVipPrivilege::LoadData, Config::CfgVipPrivilege::_vipLookup), {false}},
        {Of({"ct_wing"}, Config::CfgWingAddition::LoadData, Config::CfgWingAddition::_wingLookup), {false}},
        {Of({"ct_season_equipment_innate"}, Config::CfgSeasonEquipmentInnate::LoadData,
            Config::CfgSeasonEquipmentInnate::_tables, Config::CfgSeasonEquipmentInnate::_innateLookUp),
         {false, false}},
    };
    for (const auto& [reload, kept] : cases) {
        SCOPED_TRACE(reload.files.front());
        ConfigFiles files;
        // Classes that read two files lose both, so the load fails whichever file it opens first.
        for (const std::string& file : reload.files) files.Remove(file);
        // The fill must come after the loads of earlier cases and right before this one, since
        // several cases share storage: both Star cases use the same four members.
        reload.fill();
        // The type matters: a KeyError or FormatError would mean that the load got as far as the
        // rows, and the flags would then say nothing about a missing file.
        EXPECT_THROW(reload.load(), IoError);
        EXPECT_EQ(reload.kept(), kept);
    }
}

}  // namespace
