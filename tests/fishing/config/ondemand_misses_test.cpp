/*
 * Calls the lookups of the on-demand config classes while their static storage is still empty and
 * checks both the answer and the log. Each case in the table wraps one lookup in a function that
 * returns true on a miss, so that null pointers, zeros and false can be judged alike. The loop
 * runs each case under its own log capture and compares all three levels, so an unexpected extra
 * message fails as surely as a missing one. Nothing here may load a table first, since the rows
 * would stay in the static storage. Lookups that throw on a miss are checked after the loop.
 */
#include <functional>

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
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

/// Before any load every lookup misses: it answers none, and a few of them say so in the log.
TEST(OnDemandLookups, AnswerNoneOnAMissAndLogOnlyWhereTheySay) {
    using Level = LogLevel;
    using Dec = Config::CfgPersonalDec;
    using Info = Config::CfgPersonalInfo;
    const struct {
        const char* lookup;
        // Returns true when the lookup found nothing. What counts as nothing depends on the
        // lookup: a null record, a type or Id of 0, or false from a membership question.
        std::function<bool()> misses;
        // This matters only when a line is given. The same text may come at different levels:
        // CfgPersonalDec warns about a missing decoration type, while CfgPersonalInfo reports it
        // as an error.
        Level level = Level::Info;
        // The whole message, compared exactly, including names that differ from the class, as in
        // the one for CfgWingAddition. Left empty, it means that the lookup must log nothing at
        // all.
        std::string line;
    } cases[] = {
        {"boss show", [] { return !Config::CfgBossShow::GetTable(12); }},
        {"music", [] { return !Config::CfgGameMusic::GetMusicCfg("a1"); }},
        {"legend task", [] { return !Config::CfgLegendTask::GetTable(12); }, Level::Error,
         "can not find table cfg legend task 12"},
        {"check-in", [] { return !Config::Cfg3rdCheckIn::GetCheckInInfo(12); }},
        {"mini game", [] { return !Config::CfgAnniversaryGame::GetMiniGameInfo("a1"); }},
        {"dragon wish", [] { return !Config::CfgDragonWish::GetTable(12); }},
        {"big icon", [] { return !Config::CfgDragonWishBigIcon::GetTable(12); }},
        {"lucky star", [] { return !Config::CfgFuXingGift::GetFuXingGiftTable("a1"); }},
        {"growth help", [] { return !Config::CfgGrowHelpNew::GetGrowHelpTable("a1"); }, Level::Info,
         "Not found GrowHelpNew table : a1"},
        {"mall gift", [] { return !Config::CfgGiftMallGift::GetGiftInfo(12); }},
        {"mall shop", [] { return !Config::CfgGiftMallShop::GetGiftInfo(12); }},
        {"collection", [] { return !Config::CfgCollectHall::GetCollectHallTable(12); }},
        {"card", [] { return !Config::CfgLongKa::GetLongKaTable(12); }, Level::Error, "Not found longka table : 12"},
        {"module", [] { return !Config::CfgModuleUnlock::GetUnlockInfo(12); }},
        {"decoration", [] { return !Dec::GetDecorationTable(12); }, Level::Warning, "Not found decoration table : 12"},
        {"decoration type", [] { return Dec::GetDecorationType(12) == 0; }, Level::Warning,
         "Not found decoration table : 12"},
        {"title suit", [] { return !Dec::HasTitleSuit(12, Dec::ETitleSuitType::Ring); }, Level::Warning,
         "Not found decoration table : 12"},
        {"granting item", [] { return Dec::ItemID2DecID(12) == 0; }},
        {"personal decoration", [] { return !Info::GetDecorationTable(12); }, Level::Warning,
         "Not found decoration table : 12"},
        {"personal decoration type", [] { return Info::GetDecorationType(12) == 0; }, Level::Error,
         "Not found decoration table : 12"},
        {"path", [] { return !Config::CfgPersonalInfoPath::GetDecorationPathTable(12); }},
        {"method", [] { return !Config::CfgPersonalMethod::GetDecMethodTable(12); }},
        {"title", [] { return !Config::CfgPersonalTitle::GetTable(12); }, Level::Error,
         "can not find CfgPersonalTitle 12"},
        {"pet", [] { return !Config::CfgShenWeiSystem::GetShenWeiSystemTable(12); }},
        {"pet membership", [] { return !Config::CfgShenWeiSystem::Contain(12); }},
        {"pet privileges", [] { return !Config::CfgShenWeiSystemPrivilege::GetPetPrivilegeListsTable(12); }},
        {"pet skills", [] { return !Config::CfgShenWeiSystemSkill::GetPetSkillListsTable(12); }},
        {"pet source", [] { return !Config::CfgShenWeiSystemSource::GetShenWeiSystemSourceTable(12); }},
        {"update gift", [] { return !Config::CfgUpdateGift::GetUpdateGiftTable("a1"); }, Level::Error,
         "Not found ct_update_gift_client table : a1"},
        {"hero gift", [] { return !Config::CfgPmxXianDingGift::GetPmxGiftTable("a1"); }, Level::Error,
         "Not found ct_pmx_xianding_gift table : a1"},
        {"war-god gift", [] { return !Config::CfgZhanShenGift2::GetZhanShenGiftTable("a1"); }, Level::Info,
         "Not found zhanshenGift table : a1"},
        {"vip", [] { return !Config::CfgVipPrivilege::GetTable(12); }},
        {"wing", [] { return !Config::CfgWingAddition::GetTable(12); }, Level::Error,
         "Not found CfgWindAddition table : 12"},
        {"innate node", [] { return !Config::CfgSeasonEquipmentInnate::GetTable(12, 1); }},
    };
    for (const auto& [lookup, misses, level, line] : cases) {
        SCOPED_TRACE(lookup);
        // The capture is made anew in each round and before the lookup runs, so that it holds the
        // messages of this case alone.
        const Logged logged;
        EXPECT_TRUE(misses());
        // One list for each level, indexed by the number of the level. The checks below need Info,
        // Warning and Error to be 0, 1 and 2 in that order. For "wing" the single line goes into
        // expected[2], and the other two lists stay empty and must match empty logs.
        std::vector<std::string> expected[3];
        if (!line.empty()) expected[static_cast<int>(level)].push_back(line);
        EXPECT_EQ(logged.Infos(), expected[0]);
        EXPECT_EQ(logged.Warnings(), expected[1]);
        EXPECT_EQ(logged.Errors(), expected[2]);
    }
    // These two lookups have no value for a miss and throw instead, with different error types, so
    // they do not fit the table of cases.
    EXPECT_THROW(Config::CfgPetCannon::GetList(12), KeyError);
    EXPECT_THROW(Config::CfgStarCheckinIcon::GetIconNameByNum(12), IndexError);
}

}  // namespace
