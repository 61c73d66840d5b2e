#pragma once

#include <cstdint>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

struct Config::Emoji {
    int32_t itemId = 0;
    std::string skeletonName;
    std::string dirName;
    float playTime = 0;
};

/// An expression sent to another player. The content and the rules know it by this spelling.
struct Config::ConfigExperssion {
    int32_t expression_id = 0;
    int32_t expression_type = 0;
    int32_t increase_othercharm = 0;
    int32_t increase_owncharm = 0;
    int32_t expression_cost = 0;
    std::string expression_icon;
    std::string expression_text;
};

/// A player level. The rules know it by this spelling.
struct Config::UserLvel {
    int32_t level = 0;
    int32_t exp = 0;  ///< Needed within the level.
    int32_t total_exp = 0;
    int32_t upgrade_reward = 0;
};

/// The pieces that random player names are made of.
struct Config::UserName {
    int32_t id = 0;
    std::string random1;
    std::string random2;
    std::string random3;
};

/// A step of the tutorial.
struct Config::ConfigGuideInfo {
    int32_t guideId = 0;
    int32_t isShowBG = 0;
    std::string guideText;
    int32_t dialogDir = 0;
    float delayTime = 0;  ///< Set by the rules.
    int32_t showFinger = 0;
    std::string startEvent;
    int32_t showType = 0;
    int32_t clickType = 0;
    std::string clickEvent;
    int32_t nextId = 0;
    int32_t isShowText = 0;
};

}  // namespace Fish
