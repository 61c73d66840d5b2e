#pragma once

#include <cstdint>
#include <string>

#include "fishing/config/config.h"

namespace Fish {

/// An entry of the in-game shop.
struct Config::ConfigShop {
    int32_t goods_id = 0;
    int32_t shop_type = 0;
    std::string goods_icon;
    int32_t price = 0;
    int32_t goods_type = 0;
    int64_t number = 0;  ///< The amount that it gives.
};

/// A product sold for money.
struct Config::ProductConf {
    std::string id;
    std::string displayName;
    int32_t price = 0;
    int32_t prodType = 1;
};

/// A reward of the pocket shop.
struct Config::MoneyTree {
    int32_t position_id = 0;
    int32_t item_id = 0;
    int32_t number = 0;
    int32_t work_integral = 0;
};

}  // namespace Fish
