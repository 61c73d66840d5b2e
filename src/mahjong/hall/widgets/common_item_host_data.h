#pragma once

#include "platform/json/record.h"

namespace Halmora {

/// A reward or an item: an entry of a reply, and the parameter of an item cell.
struct CommonItemHostData {
    std::string purl;    ///< When empty, the picture is the configured one.
    std::string itemId;  ///< The key of its configuration.
    std::string name;    ///< When empty, the name is the configured one.
    int32_t count = 0;
    int32_t bg_type = 1;  ///< 1 or 2, or anything else for no background and no count.
};
BOOST_DESCRIBE_STRUCT(CommonItemHostData, (), (purl, itemId, name, count, bg_type))

}  // namespace Halmora
