/*
 * Wraps a command and its parameters in the hall's JSON envelope and queues the text on the
 * session. The static senders end in one constructor, which stamps the player's identifiers into
 * the parameters, and then in `Send`, which writes the envelope at that moment. Purchases take
 * another path, through `SDKManager`.
 */
#include "net/session/json_request_data.h"

#include "framework/core/logging.h"
#include "framework/ui/ui_manager.h"
#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/native/sdk_manager.h"
#include "net/session/socket_connect.h"
#include "platform/core/log.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

JsonRequestData::JsonRequestData(std::string cmd, std::shared_ptr<Json> paramsData)
    : cmd(std::move(cmd)), params(paramsData ? std::move(paramsData) : std::make_shared<Json>()) {
    // A missing pointer and a JSON null both end as an empty object.
    if (params->is_null()) params->emplace_object();
    // The message reads `this->cmd` because the parameter of the same name has already been moved
    // from.
    if (!params->is_object()) throw TypeError("The parameters of \"{}\" are not an object", this->cmd);

    const Ref<AccountData> account = AccountData::Instance();
    JsonObject& members = params->get_object();
    members["userId"] = account->UserId();
    members.emplace("gameId", account->gameId);
    members["clientId"] = HLConfigs::clientId();
}

std::string JsonRequestData::GetReqCMDStr() const {
    return WriteJson(JsonObject{{"cmd", cmd}, {"vid", BaseConfigs::VERSION}, {"params", *params}});
}

void JsonRequestData::Send() const {
    // Without a session instance the message is dropped silently.
    if (const auto session = SocketConnect::Instance()) session->Send(GetReqCMDStr());
}

std::shared_ptr<JsonRequestData> JsonRequestData::SendMsg(Text cmd, std::shared_ptr<Json> paramsData) {
    auto request = std::make_shared<JsonRequestData>(cmd, std::move(paramsData));
    request->Send();
    return request;
}

std::shared_ptr<JsonRequestData> JsonRequestData::SendMsg(Text cmd, JsonObject paramsData) {
    return SendMsg(cmd, std::make_shared<Json>(std::move(paramsData)));
}

std::shared_ptr<JsonRequestData> JsonRequestData::SendMsgStr(Text cmd, Text paramsStr) {
    VAZizev::Log("打包协议: ===== [{0}]", cmd);
    // Parsing comes first, so a malformed text throws before anything is queued.
    return SendMsg(cmd, AsObject(ParseJson(paramsStr, cmd)));
}

void JsonRequestData::Buy(Text proPrice, Text proCount, Text proId, Text proName, Text appInfo, Text smallpay) {
    Log::Info("JsonRequestData  appInfo =  " + appInfo);
    UIManager::OpenUIAsyn(SDKManager::kPayWindow, {}, 1);
    SDKManager::Instance()->Buy(proPrice, proCount, proId, proName, appInfo, smallpay);
}

}  // namespace Halmora
