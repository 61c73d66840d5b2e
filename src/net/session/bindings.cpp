/*
 * Describes the session layer to scripts: the socket, the heartbeat, HTTP and the JSON requests.
 * The static `kBindings` hands `DescribeSession` to the binding system, and the quoted names there
 * are what scripts use. Renaming a C++ member therefore leaves scripts working as long as its
 * quoted name stays, odd spellings included.
 */
#include "framework/core/describe_singleton.h"
#include "net/session/heart_beat.h"
#include "net/session/http.h"
#include "net/session/json_request_data.h"
#include "net/session/socket_connect.h"

namespace Halmora {
namespace {

using namespace Platform;
using VelKit::DescribeSingleton;
using Text = const std::string&;

/// A script gives a form as encoded text, or as a table of fields.
void PostForm(Http& self, Text url, const Value& formData, Http::Reply callback, int32_t timeOut) {
    // Text goes out as it is, so the script must have encoded it already. The fields of a table
    // are encoded by the other `HttpPost` overload.
    if (const auto* encoded = formData.Peek<std::string>()) return self.HttpPost(url, *encoded, callback, timeOut);
    FormFields fields;
    // Names and values both become text here, since a form has no other type.
    for (const auto& [name, value] : formData.Entries()) fields.emplace_back(name.ToString(), value.ToString());
    self.HttpPost(url, fields, callback, timeOut);
}

void DescribeSession() {
    using enum SCOKETSTATE;
    DescribeEnum<SCOKETSTATE>("SCOKETSTATE", {{"STATE_NONE", STATE_NONE},
                                              {"STATE_CONNECTING", STATE_CONNECTING},
                                              {"STATE_CONNECTSUCCESS", STATE_CONNECTSUCCESS},
                                              {"STATE_CONNECTFAILED", STATE_CONNECTFAILED},
                                              {"STATE_DISCONNECT", STATE_DISCONNECT}});
    // Methods and properties are bound by address, but `UpdateQueue` is called right here, while
    // the description is built, and its result is what gets bound.
    DescribeSingleton<SocketConnect>("SocketConnect")
        .Method("CheckIP", &SocketConnect::CheckIP)
        .Method("Connect", &SocketConnect::Connect)
        .Method("reConnect", &SocketConnect::reConnect)
        .Method("DisConnect", &SocketConnect::DisConnect)
        .Method("Closed", &SocketConnect::Closed)
        .Method("Send", &SocketConnect::Send)
        .Method("isConnectSuccess", &SocketConnect::isConnectSuccess)
        .Method("IsConnect", &SocketConnect::IsConnect)
        .Method("setLockState", &SocketConnect::setLockState)
        .Method("AddDelegate", &SocketConnect::AddDelegate)
        .Method("sendGAQueue", &SocketConnect::sendGAQueue)
        .Method("SendHeartBeatImmediate", &SocketConnect::SendHeartBeatImmediate)
        .Property("Seed", &SocketConnect::Seed)
        .Property("scoketState", &SocketConnect::State)
        .StaticField("UpdateQueue", &SocketConnect::UpdateQueue());

    DescribeSingleton<HeartBeat>("HeartBeat")
        .Method("startHeartBeat", &HeartBeat::startHeartBeat)
        .Method("StopHeartBeat", &HeartBeat::StopHeartBeat);

    // `HttpPost` is overloaded, so its bare address would be ambiguous; `PostForm` stands in and
    // picks the overload by the type of the value.
    DescribeSingleton<Http>("Http").Method("HttpGet", &Http::HttpGet).Method("HttpPost", &PostForm);

    Describe<JsonRequestData>("JsonRequestData")
        .Constructor<std::string, std::shared_ptr<Json>>({Value()})
        .Method("GetReqCMDStr", &JsonRequestData::GetReqCMDStr)
        .Method("Send", &JsonRequestData::Send)
        .StaticMethod("SendMsg",
                      [](Text cmd, std::shared_ptr<Json> params) { return JsonRequestData::SendMsg(cmd, params); },
                      {Value()})
        .StaticMethod("SendMsgStr", &JsonRequestData::SendMsgStr)
        .StaticMethod("Buy", &JsonRequestData::Buy, {Value()});
}

// Its construction during static initialisation is the whole effect; nothing here refers to it by
// name.
const Bindings kBindings(DescribeSession);

}  // namespace
}  // namespace Halmora
