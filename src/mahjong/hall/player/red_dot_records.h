/*
 * Holds the counters that `MJRedPointManager` reads from the server, and the request that it sends
 * for them.
 */
#pragma once

#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/hall/messages/send_data.h"
#include "platform/core/ordered_map.h"

namespace Halmora {

struct RedDotData {
    std::string showType;  ///< "bin" for a plain dot, "num" for a number.
    int64_t count = 0;
};
BOOST_DESCRIBE_STRUCT(RedDotData, (), (showType, count))

struct RedDotResult {
    std::string action;
    int32_t gameId = 0;
    int64_t userId = 0;
    // Optional, because absence counts: an info message without it clears the manager's map, while
    // an update without it is ignored. An empty map in an update still raises the refresh event.
    std::optional<Platform::OrderedMap<std::string, RedDotData>> redDotInfo;
};
BOOST_DESCRIBE_STRUCT(RedDotResult, (), (action, gameId, userId, redDotInfo))

/// "game_red_dot_info" and "game_red_dot_update".
struct MsgRedDotInfo : MJMsgBasePackage {
    RedDotResult result;
};
BOOST_DESCRIBE_STRUCT(MsgRedDotInfo, (MJMsgBasePackage), (result))

struct MsgRedDotInfoVo : BaseSendData {
    std::string action;
};
BOOST_DESCRIBE_STRUCT(MsgRedDotInfoVo, (BaseSendData), (action))

}  // namespace Halmora
