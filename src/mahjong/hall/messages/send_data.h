#pragma once

#include <string>

#include "mahjong/vocabulary.h"
#include "platform/json/record.h"

namespace Halmora {

/// The base of every request record. Its members are those of the account at the time it is made.
struct BaseSendData {
    BaseSendData();

    int32_t gameId;
    int64_t userId;
    std::string clientId;
};
BOOST_DESCRIBE_STRUCT(BaseSendData, (), (gameId, userId, clientId))

/// The half of `SendData` that is the same for every request.
struct SendEnvelope {
    explicit SendEnvelope(std::string cmd);

    std::string cmd;
    std::string vid;  ///< The protocol's version.

protected:
    void SendWith(Json params) const;
};

/// A typed request in the hall's envelope.
///
///     struct SignUp : BaseSendData { std::string action = Messages::target_match_sign_up; int32_t matchId = 0; };
///     BOOST_DESCRIBE_STRUCT(SignUp, (BaseSendData), (action, matchId))
///
///     SendData<SignUp> request(Messages::CMD_GAME);
///     request.params.matchId = 7;
///     request.Send();
template <class T>
struct SendData : SendEnvelope {
    using SendEnvelope::SendEnvelope;

    /// Queues it on the hall session. A reply arrives through `NetWorkWrapper`.
    void Send() const { SendWith(Platform::ToJson(params)); }

    T params{};
};

/// An older base of requests.
struct MJMsgBaseSendVo {
    std::string action;
    int32_t gameId = 0;
};
BOOST_DESCRIBE_STRUCT(MJMsgBaseSendVo, (), (action, gameId))

struct BaseSendActionVoImpl : MJMsgBaseSendVo {};
BOOST_DESCRIBE_STRUCT(BaseSendActionVoImpl, (MJMsgBaseSendVo), ())

}  // namespace Halmora
