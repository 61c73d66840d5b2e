#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"
#include "platform/core/math.h"

namespace Fish {

/// How the pets' cannons look at the table.
struct Config::CfgPetCannon {
    /// What the pet's second skill may consume.
    struct DataPetConsume {
        int32_t itemId = 0;
        int32_t consumeNum = 1;
        int32_t getEnergy = 0;
    };

    struct DataPetCannon {
        int32_t cannon_id = 0;
        std::string attack_frame;
        std::string buffer_frame;
        std::string bullet_frame;
        int32_t audioType = 0;
        int32_t isRotateNet = 0;
        int32_t normalFireMode = 0;
        float idleShowTimeLow = 0;
        float idleShowTimeHigh = 0;
        std::vector<DataPetConsume> dataPetConsumes;
        int32_t skill2cd = 0;
        int32_t skill2MaxEnergy = 0;
        std::array<Platform::Vec3, 4> IdleEulers = {};  ///< One for each seat.
        Platform::Vec3 AttackEuler = {0, 0, 0};
        Platform::Vec3 IdlePos = {0, 0, 0};
        float AttackScale = 0;
        int32_t SymmetryType = 0;
    };

    static inline RowMap<int32_t, DataPetCannon> _dataPetCannon;

    static void LoadData();
    /// Throws on a miss.
    static std::shared_ptr<DataPetCannon> GetList(int32_t cannonId);
    /// Anything but three pieces logs an error and gives zero.
    static Platform::Vec3 StringToVector3(std::string_view str);
    static std::vector<DataPetConsume> ParseConsumes(std::string_view str);
};

}  // namespace Fish
