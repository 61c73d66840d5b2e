/*
 * Turns a purchase into the "pay" command that the native host carries out. Where `IsVexmo` holds,
 * `Buy` goes straight to `Pay`; otherwise it takes the `HLBuy` path. `HLBuy` and `FishBuy` first
 * place an order with their account server through `PlaceOrder`, and the `PendingOrder` that
 * travels along as the HTTP callback calls `Pay` once the reply has brought an order id. A reply
 * without an accepted result ends the purchase there, with no command to the host.
 */
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/login/account_reply.h"
#include "net/login/utils_encode.h"
#include "net/native/native_wrapper.h"
#include "net/native/sdk_manager.h"
#include "net/ports.h"
#include "net/session/http.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr int32_t kFishingGameId = 10010;
constexpr int32_t kOrderTimeLimit = 30;

/// What the host is to charge for, once the account server has taken the order.
struct PendingOrder {
    float price;
    std::string proId;
    std::string proName;
    int32_t gameId;
    // `FishBuy` leaves this empty: its app info goes into the order request only, and the host's
    // command then has no "appInfo" key.
    std::optional<std::string> appInfo;

    void operator()(bool ok, const std::string& text) const {
        const std::optional<Json> result = AcceptedResult(ok, text);
        if (!result) return;
        const std::string orderId = TextForm(RequireMember(RequireMember(*result, "chargeInfo"), "platformOrderId"));
        VAZizev::Log("platformOrderId: {0}", orderId);
        const auto userId = static_cast<int32_t>(AccountData::Instance()->getMainUserId());
        // The count of 1 matches the "prodCount" that `PlaceOrder` asked for. The order id travels
        // as `fishOrderId` for both kinds of order, not just for fishing.
        SDKManager::Instance()->Pay(1, proId, proName, userId, gameId, appInfo, orderId, price);
    }
};

// `server` must end in "/", since the path is appended as it is. `params` is a copy, so the fields
// common to both kinds of order can be added to it.
void PlaceOrder(const std::string& server, QueryParams params, PendingOrder order) {
    params.insert({{"chargeType", "norvane.self"}, {"prodId", order.proId}, {"prodCount", "1"}});
    const std::string url = server + "open/v4/pay/order?" + UtilsEncode::GetUrlParamsWithVevad("code", params);
    Http::Instance()->HttpGet(url, std::move(order), kOrderTimeLimit);
}

}  // namespace

void SDKManager::Buy(Text proPrice, Text proCount, Text proId, Text proName, Text appInfo, OptionalText) {
    // The "" fills the fifth parameter, which `HLBuy` ignores, so that `appInfo` lands in the
    // sixth.
    if (!Util::IsVexmo()) return HLBuy(proPrice, proCount, proId, proName, "", appInfo);
    const auto userId = static_cast<int32_t>(AccountData::Instance()->UserId());
    Pay(Parse<int32_t>(proCount), proId, proName, userId, NVConfigs::gameId, appInfo, {}, Parse<float>(proPrice));
}

void SDKManager::HLBuy(Text proPrice, Text, Text proId, Text proName, Text, Text appInfo) {
    const QueryParams params{{"userId", ToText(AccountData::Instance()->UserId())},
                             {"appId", ToText(HLConfigs::appId)},
                             {"clientId", HLConfigs::clientId()},
                             {"appInfo", appInfo}};
    PlaceOrder(HLConfigs::Get().loginUrl, params, {Parse<float>(proPrice), proId, proName, HLConfigs::gameId, appInfo});
}

void SDKManager::FishBuy(Text proPrice, Text, Text proId, Text proName, Text fishUserId, Text fishClientId,
                         Text prodOrderId, Text appInfo) {
    const QueryParams params{{"userId", fishUserId},       {"appId", ToText(kFishingGameId)},
                             {"clientId", fishClientId},   {"packageName", MjConfigs::Get().packageName},
                             {"prodOrderId", prodOrderId}, {"appInfo", appInfo}};
    // `sdkUrl` has no default, so this throws if the app has not filled the port yet.
    PlaceOrder(NetPorts::Get().fishing.sdkUrl(), params, {Parse<float>(proPrice), proId, proName, kFishingGameId});
}

void SDKManager::Pay(int32_t proCount, Text proId, Text proName, int32_t userId, int32_t gameId, OptionalText appInfo,
                     OptionalText fishOrderId, float proPrice, OptionalText smallpay) {
    JsonObject command{{"cmd", "pay"},    {"proPrice", double{proPrice}}, {"proCount", proCount},
                       {"proId", proId},  {"proName", proName},           {"userId", userId},
                       {"gameId", gameId}};
    // An absent option leaves its key out of the command instead of sending a null, while an
    // option that holds an empty text is still sent.
    if (appInfo) command["appInfo"] = *appInfo;
    if (fishOrderId) command["fishOrderId"] = *fishOrderId;
    if (smallpay) command["smallpay"] = *smallpay;
    NativeWrapper::CallNativeFunction(command);
}

}  // namespace Halmora
