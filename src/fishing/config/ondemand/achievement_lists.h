#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fishing/config/config.h"
#include "platform/core/math.h"

namespace Fish {

/// A row of any of the three lists. Only the fish list fills the `Boss` fields.
struct AchievementsInfo {
    int64_t Id = 0;
    std::string Title;
    std::string SubTitle;
    std::string Des;
    std::string Targe;  ///< The rules know it by this spelling.
    int64_t Total = 0;
    int32_t PointNum = 0;
    std::string Secondary;
    int32_t ItemId = 0;
    int64_t RewardCount = 0;
    std::string AtlasName;
    std::string CardName;
    std::string BossDesc;
    int32_t BossDropItem1 = 0;
    int32_t BossDropItem2 = 0;
    Platform::Vec3 BossPos = {0, 0, 0};
    Platform::Vec3 BossScale = {1, 1, 1};
    int32_t IsTransform = 0;
};

/// A list of achievements. Each is loaded on its first use, for the rest of the process; after a failed load, the next
/// use tries again.
class AchievementList {
public:
    RowMap<int64_t, AchievementsInfo> _decorationTables;
    RowMap<std::string, AchievementsInfo> _nameTabs;  ///< The first row of each `Secondary`.

    std::shared_ptr<AchievementsInfo> GetAchievementsInfo(int64_t achievementId) const;
    std::shared_ptr<AchievementsInfo> GetAchievementsInfo(std::string_view secondary) const;

protected:
    AchievementList(std::string_view file, AchievementsInfo (*read)(const Tables::Row&));
};

struct ConfigAchievementActivity : AchievementList {
    ConfigAchievementActivity();
    static ConfigAchievementActivity& Instance();
};

struct ConfigAchievementCareer : AchievementList {
    ConfigAchievementCareer();
    static ConfigAchievementCareer& Instance();
};

struct ConfigAchievementFish : AchievementList {
    ConfigAchievementFish();
    static ConfigAchievementFish& Instance();
};

}  // namespace Fish
