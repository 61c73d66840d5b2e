#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The reward for each achievement.
struct Config::CfgAchievementRewards {
    struct RewardsData {
        int64_t Id = 0;
        std::string Secondary;
        int64_t Total = 0;
        int32_t RewardId = 0;
        int64_t Count = 0;  ///< No column fills it.
        int32_t AchievementPoint = 0;
    };

    static inline RowList<RewardsData> _decorationTables;

    static void LoadData();
    static std::shared_ptr<RewardsData> GetAchievementsInfo(int64_t achievementId);
};

/// The rewards for the stages of each group of achievements.
struct Config::CfgAchievementStageReward {
    struct StageData {
        int32_t GroupID = 0;
        int32_t ID = 0;
        int32_t ItemId = 0;
        int64_t Count = 0;
        bool IsLast = false;
        int64_t Total = 0;
    };

    static inline RowMap<int32_t, StageData> _stageInfoDic;
    static inline RowMap<int32_t, std::vector<int32_t>> _groups;  ///< A group to its stage ids.

    static void LoadData();
    static std::shared_ptr<StageData> GetStageInfo(int32_t id);
    /// An unknown group gives a new list of the one id 0.
    static std::shared_ptr<std::vector<int32_t>> GetGroupInfo(int32_t groupId);
};

/// Where the button of each achievement leads. Its file has no header.
struct Config::ConfigAchievementJump {
    static inline Platform::OrderedMap<int64_t, int32_t> _jumpList;

    static void LoadData();
};

}  // namespace Fish
