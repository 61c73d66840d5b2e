#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// What a reward needs to know of an item.
struct Config::Item {
    int32_t itemId = 0;
    int32_t skillId = 0;
    int64_t value = 0;
    int32_t maxNumber = 0;
    int32_t price = 0;
    std::string icon;
    std::string bigIcon;
    std::string itemName;  ///< A language key.
    std::string itemDesc;  ///< A language key.
    std::string itemDesc2;
    std::vector<std::string> actions;
    int32_t serve_id = 0;  ///< The id under which the server knows it.
};

/// The same rows, as the bag and the preview show them.
struct Config::ItemTable {
    int32_t itemId = 0;
    int32_t skillId = 0;
    bool visibleInBag = false;
    int64_t value = 0;
    int64_t price = 0;
    int32_t maxNumber = 0;
    std::string icon_atlas;
    std::string icon;
    std::string bigIcon;
    std::string itemName;
    std::string bagDesc1;
    std::string bagDesc2;
    std::vector<std::string> actions;
    int32_t time_limit = 0;
    int32_t vip_limit = 0;
    int32_t vip_limit_new = 0;
    int32_t group_id = 0;
    int32_t quality = 0;
    int32_t item_type = 0;
    std::string preview_title;
    std::string preview_desc1;
    std::string preview_desc2;
    float preview_posX = 0;
    float preview_posY = 0;
    float preview_zoom = 0;
    int32_t sort_order = 0;
    bool award_display = false;
};

/// What a box holds.
struct Config::ItemBoxTable {
    int32_t itemId = 0;
    int32_t BoxType = 0;
    int32_t RandomType = 0;
    std::vector<int32_t> ItemList;
    std::vector<int32_t> ItemCounts;  ///< Parallel to `ItemList`.
};

/// A fragment, of which `useCopies` make the target item.
struct Config::ItemFragmentTable {
    int32_t itemId = 0;
    int32_t targetItemID = 0;
    int32_t useCopies = 0;
};

}  // namespace Fish
