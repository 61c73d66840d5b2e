#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// How a parameter of a blend row is applied to a material.
enum class Config::E_Methodtype : int32_t {
    SetFloat = 1,
    SetInt = 2,
    SetOverrideTag = 3,
    EnableKeyword = 4,
    DisableKeyword = 5,
    renderQueue = 6,
};

struct Config::Fish {
    int32_t fishResId = 0;
    std::string fishName;
    int32_t fishType = 0;
    int32_t score = 0;
    float fishValue = 0;
    std::vector<int32_t> moneyEffect;
    std::vector<int32_t> dieEffect;
    std::vector<int32_t> scoreMultiples;
    float priority = 0;
    float effectPriority = 0;
};

/// A fish's animation frames, swimming and caught.
struct Config::FishFrame {
    int32_t fishResId = 0;
    std::vector<int32_t> normalFrames;
    float normalDelay = 0;
    float fastDelay = 0;
    std::vector<int32_t> catchFrames;
    float catchDelay = 0;
};

/// A fishing room.
struct Config::ConfigScene {
    int32_t Min_Bet = 0;
    int32_t Max_LVL = 0;
    int32_t Min_Gold = 0;
    std::string FishFarm_Name;
    std::string Unlock_Description;
    std::string BGM;
};

/// The effects of a boss's death. Times are in seconds.
struct Config::ConfigBossEffect {
    int32_t fishId = 0;
    float roundTime = 0;
    float extendRoundTime = 0;
    float explodeTime = 0;
    float extendExplodeTime = 0;
    float explodeFishDieDelayTime = 0;
    float extendExplodeFishDieDelayTime = 0;
    std::string effectTemplate;
    std::string explodeTemplate;
    std::string carrierTemplate;
    std::string carrierBallTemplate;
    std::string extendEffectTemplate;
    std::string screenEdgeEffect;
    std::vector<int32_t> dropItemId;
};

/// What makes a material of this shader able to fade. The three lists are parallel.
struct Config::ConfigBlendShaderInfo {
    int32_t shaderId = 0;
    std::string shaderName;
    std::vector<std::string> paramsname;
    std::vector<std::string> paramsvalue;
    std::vector<int32_t> type;  ///< Values of `E_Methodtype`.
};

}  // namespace Fish
