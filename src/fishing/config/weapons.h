#pragma once

#include <cstdint>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

/// A bet level of the player's cannon.
struct Config::Weapon {
    int32_t weaponId = 0;
    int64_t weaponCost = 0;  ///< For each shot.
    int64_t multiple = 0;
    float cooldown = 0;
    int32_t bulletSpeed = 0;
    std::string weaponName;  ///< A language key.
    int32_t addition = 0;
};

/// A link of the chain in which weapons are unlocked.
struct Config::WeaponUnlock {
    int32_t weaponId = 0;
    int32_t nextWeaponId = 0;
    int32_t unlockCost = 0;
    int64_t unlockAward = 0;
};

/// The chance and the price of forging a weapon.
struct Config::WeaponForge {
    int32_t weaponId = 0;
    int64_t multiple = 0;
    int32_t rate = 0;
    int32_t diamond = 0;
    int32_t purple = 0;
    int32_t blue = 0;
    int32_t yellow = 0;
    int32_t red = 0;
    int32_t raw = 0;
    int32_t scoreMultiple = 0;
};

/// The materials that upgrade a weapon.
struct Config::Forge {
    int32_t current_weapon = 0;
    int32_t weapon_unlock = 0;
    int32_t weapon_lvl = 0;
    int32_t diamond = 0;
    int32_t purplecrystal = 0;
    int32_t bluecrystal = 0;
    int32_t yellowcrystal = 0;
    int32_t redcrystal = 0;
    int32_t eldstone = 0;
    int32_t score_multiple = 0;
};

struct Config::Skill {
    int32_t skillId = 0;
    int32_t duration = 0;
    int32_t cooldown = 0;
    int32_t cost = 0;
    int32_t weaponId = 0;
};

}  // namespace Fish
