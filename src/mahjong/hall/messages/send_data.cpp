/*
 * Stamps each new request with the account's and client's ids, and wraps its parameters in a JSON
 * object of "cmd", "vid" and "params" that goes out as text through `SocketConnect`.
 */
#include "mahjong/hall/messages/send_data.h"

#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/session/socket_connect.h"

namespace Halmora {

BaseSendData::BaseSendData()
    : gameId(AccountData::Instance()->gameId),
      userId(AccountData::Instance()->UserId()),
      clientId(HLConfigs::clientId()) {}

SendEnvelope::SendEnvelope(std::string cmd) : cmd(std::move(cmd)), vid(BaseConfigs::VERSION) {}

void SendEnvelope::SendWith(Json params) const {
    SocketConnect::Instance()->Send(
        Platform::WriteJson(JsonObject{{"cmd", cmd}, {"vid", vid}, {"params", std::move(params)}}));
}

}  // namespace Halmora
