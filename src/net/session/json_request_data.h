#pragma once

#include <memory>

#include "net/vocabulary.h"

namespace Halmora {

/// One message to the hall server in its envelope: {"cmd", "vid", "params"}. Main thread only.
class JsonRequestData {
public:
    using Text = const std::string&;

    /// Writes "userId", "clientId" and, unless it has one, "gameId" into the parameters, which stay shared with the
    /// caller. Throws `TypeError` when they are not an object.
    explicit JsonRequestData(std::string cmd, std::shared_ptr<Json> paramsData = {});

    std::string GetReqCMDStr() const;
    /// Queues it on the hall session.
    void Send() const;

    static std::shared_ptr<JsonRequestData> SendMsg(Text cmd, std::shared_ptr<Json> paramsData = {});
    static std::shared_ptr<JsonRequestData> SendMsg(Text cmd, JsonObject paramsData);
    /// Throws, and queues nothing, unless the text is a JSON object.
    static std::shared_ptr<JsonRequestData> SendMsgStr(Text cmd, Text paramsStr);

    /// Opens the waiting window of payments, and starts the purchase.
    static void Buy(Text proPrice, Text proCount, Text proId, Text proName, Text appInfo, Text smallpay);

private:
    std::string cmd;
    std::shared_ptr<Json> params;
};

}  // namespace Halmora
