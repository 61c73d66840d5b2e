#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// A collectible turret skin with levels.
struct Config::Cannon {
    struct Item {
        int32_t itemId = 0;
        int32_t count = 0;
    };

    int32_t cannonId = 0;
    bool unlocked = false;  ///< Set by the rules.
    int32_t maxLevel = 0;
    int32_t curLevel = 0;  ///< Set by the rules.
    int32_t series = 0;
    int32_t series_icon = 0;
    std::string name;
    int32_t quality = 0;
    int32_t tag = 0;
    float width = 0;
    int32_t frag_id = 0;
    int32_t series_id = 0;
    int32_t item_id = 0;  ///< The item that grants it; 0 or less for none.
    int32_t now_open = 0;
    int32_t isLaserFury = 0;
    std::vector<int32_t> style;  ///< One look for each level.
    std::vector<int32_t> fire;
    std::vector<int32_t> fury;
    std::vector<std::string> fireAudio;
    std::vector<std::string> furyAudio;
    std::vector<std::vector<int32_t>> effect;
    std::vector<std::vector<int32_t>> speciality;
    std::vector<std::vector<Item>> material;  ///< One group for each upgrade.
    std::vector<int32_t> method;
};

struct Config::CannonEffect {
    int32_t id = 0;
    std::string name;
    std::string icon;
    std::string detail;
    std::string desc;
};

/// A step of a speciality: from this cannon level on, this bonus.
struct Config::CannonSpecialityLevel {
    int32_t level = 0;
    int32_t percent = 0;
};

/// A passive bonus of a cannon or a wing.
struct Config::CannonSpeciality {
    int32_t id = 0;
    std::string name;
    std::string icon;
    std::string desc;
    std::optional<std::vector<CannonSpecialityLevel>> levels;
};

/// A way to obtain a cannon.
struct Config::CannonMethod {
    int32_t id = 0;
    std::string icon;
    std::string desc;
    int32_t action = 0;
};

struct Config::ConfigSeries {
    int32_t seriesId = 0;
    std::string series;
    std::string seriesIcon;
};

/// A turret's pictures, sounds and bullets.
struct Config::Paotai {
    int32_t crg_id = 0;
    std::string weapon_icon;
    std::string weapon_key;
    std::string weapon2_key;
    int32_t item_id = 0;
    int32_t time_limit = 0;
    std::string name;
    std::string obtain;
    std::string fire_audio;
    std::string fury_audio;
    std::string fire_bullet;
    std::string fury_bullet;
    std::string fire_bullet_node;
    std::string fury_bullet_node;
};

/// A collectible decoration of the turret.
struct Config::ConfigWing {
    int32_t wingId = 0;
    std::string wingIcon;
    std::string name;
    std::string namePicture;
    std::string skillDescribe;
    int32_t skillSwitch = 0;
    int32_t permanent = 0;
    std::string wingPicture;
    std::string wingSkeleton;
    std::string obtain;
    float ui_scale = 0;
    std::vector<int32_t> effects;
    std::string series;
    std::string series_icon;
    float width = 0;
    std::vector<std::vector<int32_t>> speciality;
};

}  // namespace Fish
