/*
 * Types the parameters of the medal challenge's requests, with a struct for each request even
 * where the members are the same. `BaseSendData` adds the account's ids when a record is made, and
 * `SendData` can wrap any of them for sending.
 */
#pragma once

#include "mahjong/hall/messages/send_data.h"

/// The requests of the medal challenge. The sender sets each one's action.
namespace Halmora {

struct SendReqVududivInfoVo : BaseSendData {
    std::string action;
    // Not optional, so a sender that leaves it alone sends 0.
    int32_t is_main = 0;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivInfoVo, (BaseSendData), (action, is_main))

struct SendReqVududivConfigVo : BaseSendData {
    std::string action;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivConfigVo, (BaseSendData), (action))

struct SendReqVududivTaskInfoVo : BaseSendData {
    std::string action;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivTaskInfoVo, (BaseSendData), (action))

struct SendReqVududivChallengeInfoVo : BaseSendData {
    std::string action;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivChallengeInfoVo, (BaseSendData), (action))

struct SendReqVududivChallengeTaskReceiveVo : BaseSendData {
    std::string action;
    int32_t taskId = 0;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivChallengeTaskReceiveVo, (BaseSendData), (action, taskId))

struct SendReqVududivCommonReceiveVo : BaseSendData {
    std::string action;
    // Text here, but a number in `SendReqVududivChallengeTaskReceiveVo`: task 7 goes out as "7" in
    // this request and as 7 in that one.
    std::string taskId;
    int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivCommonReceiveVo, (BaseSendData), (action, taskId, level))

struct SendReqVududivRefreshOpenStateVo : BaseSendData {
    std::string action;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivRefreshOpenStateVo, (BaseSendData), (action))

struct SendReqVududivUpdateStateVo : BaseSendData {
    std::string action;
    std::string setKey;
};
BOOST_DESCRIBE_STRUCT(SendReqVududivUpdateStateVo, (BaseSendData), (action, setKey))

struct MsgVududivBuyLevelVo : BaseSendData {
    // A plain number with no absent state: the sender has to fill it, or 0 goes out as the level.
    int32_t lastLevel = 0;
    std::string action;
};
BOOST_DESCRIBE_STRUCT(MsgVududivBuyLevelVo, (BaseSendData), (lastLevel, action))

}  // namespace Halmora
