#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

/// When each feature opens, for regular players and for two groups of new ones.
struct Config::CfgModuleUnlock {
    struct UnlockInfo {
        int32_t ID = 0;
        std::string ModuleName;
        std::string Desc;
        int32_t GroupOld = 0;
        int32_t GroupNewA = 0;
        int32_t GroupNewB = 0;
        bool JustFishScene = false;
    };

    static inline RowMap<int32_t, UnlockInfo> _unlockInfoDict;

    static void LoadData();
    static std::shared_ptr<UnlockInfo> GetUnlockInfo(int32_t moduleId);
};

/// The open entries of the small-game centre. The cells of a closed one are never read.
struct Config::CfgSmallGameCenter {
    struct DataGameCenter {
        int32_t id = 0;
        std::string name;
        int32_t isOpen = 0;
        std::string videoName;
        float delayTime = 0;
        float posX = 0;
        float posY = 0;
        float posZ = 0;
        int32_t star = 0;
        int32_t scoreFlag = 0;
        int64_t score = 0;
    };

    static inline RowList<DataGameCenter> _dataGameCenters;

    static void LoadData();
};

}  // namespace Fish
