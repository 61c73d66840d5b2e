#include "fishing/config/ondemand/achievement_lists.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

AchievementsInfo ReadAchievement(const Row& row) {
    return {
        .Id = row["id"],
        .Title = row["title"],
        .SubTitle = row["sub_title"],
        .Des = row["desc"],
        .Targe = row["target"],
        .Total = row["total"],
        .PointNum = row["achievement_point"],
        .Secondary = row["secondary"],
        .ItemId = row["reward_id"],
        .RewardCount = row["count"],
        .AtlasName = row["folder"],
        .CardName = row["bg"],
        .IsTransform = row["transform"],
    };
}

/// The cell holds the server's id of the item, or "-1" for none.
int32_t DropItem(const Cell& cell) {
    return cell.Text() == "-1" ? 0 : Narrow<int32_t>(cell.As<int32_t>() - int64_t{Config::kServerOffset});
}

AchievementsInfo ReadBossAchievement(const Row& row) {
    AchievementsInfo info = ReadAchievement(row);
    if (const auto placement = row["position"].Split('|'); placement.size() >= 6) {
        info.BossPos = Vector(placement);
        info.BossScale = Vector(std::span(placement).subspan(3));
    }
    info.BossDesc = row["desc1"].Text();
    info.BossDropItem1 = DropItem(row["item_icon1"]);
    info.BossDropItem2 = DropItem(row["item_icon2"]);
    return info;
}

}  // namespace

AchievementList::AchievementList(std::string_view file, AchievementsInfo (*read)(const Row&)) {
    Load(file, All(Map(_decorationTables, "id"), Map(_nameTabs, "secondary", Duplicate::FirstWins)), read);
}

std::shared_ptr<AchievementsInfo> AchievementList::GetAchievementsInfo(int64_t achievementId) const {
    return Lookup(_decorationTables, achievementId);
}

std::shared_ptr<AchievementsInfo> AchievementList::GetAchievementsInfo(std::string_view secondary) const {
    return Lookup(_nameTabs, secondary);
}

ConfigAchievementActivity::ConfigAchievementActivity()
    : AchievementList("ct_achievement_activity_new", ReadAchievement) {}

ConfigAchievementActivity& ConfigAchievementActivity::Instance() {
    static Lasting<ConfigAchievementActivity> _instance;
    return *_instance;
}

ConfigAchievementCareer::ConfigAchievementCareer() : AchievementList("ct_achievement_career_new", ReadAchievement) {}

ConfigAchievementCareer& ConfigAchievementCareer::Instance() {
    static Lasting<ConfigAchievementCareer> _instance;
    return *_instance;
}

ConfigAchievementFish::ConfigAchievementFish() : AchievementList("ct_achievement_fish_new", ReadBossAchievement) {}

ConfigAchievementFish& ConfigAchievementFish::Instance() {
    static Lasting<ConfigAchievementFish> _instance;
    return *_instance;
}

}  // namespace Fish
