#pragma once

#include "devserver/server.h"

namespace DevServer {

/// The address of one of the kit's pictures, such as "coin".
std::string PictureUrl(const Server& server, std::string_view name);

/// An amount of one currency: a fee or a reward.
struct Amount {
    std::string ItemId() const { return "user:" + currency; }
    /// As the hall's lists of rewards have it, with its picture.
    JsonObject AsReward(const Server& server) const;

    std::string currency;
    int32_t count = 0;
};

JsonArray RewardList(const Server& server, const std::vector<Amount>& amounts);

}  // namespace DevServer
