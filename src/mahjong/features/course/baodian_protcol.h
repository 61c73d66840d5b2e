#pragma once

#include "mahjong/hall/messages/messages.h"
#include "mahjong/hall/messages/send_data.h"

namespace Halmora {

struct MsgTeachingInfo : BaseSendData {
    std::string action = "mj_teaching_info";
};
BOOST_DESCRIBE_STRUCT(MsgTeachingInfo, (BaseSendData), (action))

struct MsgTeachingUpdate : BaseSendData {
    std::string action = "mj_teaching_update";
    int32_t chapter = 0;  ///< What the client calls a section.
    int32_t section = 0;  ///< The level's position in that chapter, from 1.
};
BOOST_DESCRIBE_STRUCT(MsgTeachingUpdate, (BaseSendData), (action, chapter, section))

/// The course's two requests. `BaodianModule` takes the replies.
struct BaodianProtcol {
    static void GetInfo() { SendData<MsgTeachingInfo>(Messages::CMD_GAME).Send(); }

    static void SendUpdateMsg(int32_t chapter, int32_t section) {
        SendData<MsgTeachingUpdate> request(Messages::CMD_GAME);
        request.params.chapter = chapter;
        request.params.section = section;
        request.Send();
    }
};

}  // namespace Halmora
