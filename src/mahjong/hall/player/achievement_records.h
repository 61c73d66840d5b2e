/*
 * Gives the achievement requests and the info reply a typed form. A request takes the account's
 * ids from `BaseSendData` and presets its own action, so a caller of `SendData` fills in at most
 * `achmtKey` or `level`. Member names double as JSON keys, so renaming one changes what is sent or
 * read.
 */
#pragma once

#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/hall/messages/send_data.h"
#include "platform/core/ordered_map.h"

namespace Halmora {

struct SendAchmtInfoData : BaseSendData {
    std::string action = Messages::achmt_info;
};
BOOST_DESCRIBE_STRUCT(SendAchmtInfoData, (BaseSendData), (action))

struct SendAchmtRewardData : BaseSendData {
    std::string action = Messages::achmt_reward;
    int32_t achmtKey = 0;
};
BOOST_DESCRIBE_STRUCT(SendAchmtRewardData, (BaseSendData), (action, achmtKey))

struct SendAchmtPointRewardData : BaseSendData {
    std::string action = Messages::achmt_point_reward;
    int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(SendAchmtPointRewardData, (BaseSendData), (action, level))

struct SendAchmtAllRewardData : BaseSendData {
    std::string action = Messages::achmt_all_reward;
};
BOOST_DESCRIBE_STRUCT(SendAchmtAllRewardData, (BaseSendData), (action))

struct AchmtInfoData {
    int32_t state = 0;
    int64_t progress = 0;
};
BOOST_DESCRIBE_STRUCT(AchmtInfoData, (), (state, progress))

struct PointRewardInfoData {
    int64_t pointCount = 0;
    int32_t levle = 0;  ///< The server spells it so.
    int32_t state = 0;
};
BOOST_DESCRIBE_STRUCT(PointRewardInfoData, (), (pointCount, levle, state))

struct RecAchmtInfoData : MJMsgBasePackage {
    // `ResultData` names this struct as its base in its description, so these three members are
    // read from the same JSON object as `achmtInfo`.
    struct MJMsgBaseResult {
        std::string action;
        int32_t gameId = 0;
        int64_t userId = 0;
    };

    struct ResultData : MJMsgBaseResult {
        Platform::OrderedMap<std::string, AchmtInfoData> achmtInfo;
        PointRewardInfoData pointRewardInfo;
    };

    ResultData result;
};
// The nested structs are described out here under qualified names, because the macro defines
// functions that are looked up in the enclosing namespace.
BOOST_DESCRIBE_STRUCT(RecAchmtInfoData::MJMsgBaseResult, (), (action, gameId, userId))
BOOST_DESCRIBE_STRUCT(RecAchmtInfoData::ResultData, (RecAchmtInfoData::MJMsgBaseResult), (achmtInfo, pointRewardInfo))
BOOST_DESCRIBE_STRUCT(RecAchmtInfoData, (MJMsgBasePackage), (result))

}  // namespace Halmora
