// Orders and charges, and the two calls to the game's web server.
#include "fishing/shell/account/account_server.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/account/sdk_interface.h"
#include "fishing/shell/boot/game_reload.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/global.h"
#include "fishing/shell/notices.h"
#include "platform/storage/deployment.h"

namespace Fish {

using namespace Platform;
using namespace AccountServer;

namespace {

constexpr int kWebServerTimeLimit = 5;
constexpr char kChargeFailedText[] = "充值失败，请稍后重试";

QueryParams OrderParams(const std::string& packageName, const std::string& prodId) {
    return {{"userId", ToText(RoleData::userId)},
            {"appId", SDKInterface::appId},
            {"clientId", Global::clientId()},
            {"packageName", packageName},
            {"prodId", prodId},
            {"prodCount", "1"}};
}

QueryParams SessionParams() {
    return {{"userId", ToText(RoleData::userId)}, {"clientId", Global::clientId()}, {"token", Global::Get().token}};
}

std::string WebServerUrl(const char* path) { return Utils::AdjustUrl(Global::Get().srvUrl) + path; }

void OnOrder(const Reply& reply) {
    if (!reply.HasResult()) return;
    if (!reply.Succeeded()) return SDKInterface::ShowError(reply.Text("info"));
    const Json& chargeData = Member(Member(reply.Result(), "chargeInfo"), "chargeData");
    ShowToast("购买" + TextForm(Member(chargeData, "orderIosCode")));
}

void FailCharge(const std::string& reason) { EventCenter::Trigger(SdkEvents::MSG_CHARGE_FAILED, {reason}); }

void OnCharge(const Reply& reply) {
    if (!reply.HasResult()) return;
    if (!reply.Succeeded()) return FailCharge(reply.Text("info"));
    EventCenter::Trigger(SdkEvents::MSG_CHARGE_SUCCESS, {reply.whole});
}

}  // namespace

void SDKInterface::payDiamond(Text diamondId, Text, Text diamondName, Text diamondPrice, Text, Text prodOrderId, int,
                              int64_t) {
    doOrder(diamondId, diamondName, diamondPrice, prodOrderId);
}

void SDKInterface::buyCoinDirect(Text prodId, Text prodName, Text, Text prodPrice, Text, Text prodOrderId, int,
                                 int64_t) {
    doOrder(prodId, prodName, prodPrice, prodOrderId);
}

void SDKInterface::doOrder(Text prodId, Text /*prodName*/, Text /*prodPrice*/, Text prodOrderId) {
    QueryParams params = Joined({OrderParams(Deployment::Text("fishing.storePackageName"), prodId), TraceParams()});
    params["prodOrderId"] = prodOrderId;
    GetSigned("open/v4/sk/ios/order", params, &OnOrder, [](Text) { ShowError(kChargeFailedText); });
    ShowToast("请稍候，充值请求处理中！");
}

void SDKInterface::doCharge(Text prodId, Text /*prodName*/, Text /*prodPrice*/, Text /*prodOrderId*/, int vipLevel) {
    QueryParams params = Joined({OrderParams(Global::Get().packageName, prodId), TraceParams()});
    params["fish_vip_level"] = ToText(vipLevel);
    GetSigned("open/v4/pay/charge", params, &OnCharge, [](Text) { FailCharge(kChargeFailedText); });
}

void SDKInterface::checkNetwork(Delegate<void(int code)> callback) {
    QueryParams params = SessionParams();
    params["time"] = Utils::GetTimeStampStr();
    const std::string url = WebServerUrl("marlo/sales/getUserInfo?") + Utils::GetUrlParamsWithCode(params);
    Utils::HttpGet2(url, kWebServerTimeLimit, [callback](int code, Text) {
        if (callback) callback(code);
    });
}

void SDK::GetConn(Delegate<void(int code, const std::string& text)> callback) {
    GameReload::_reloading = false;
    Utils::HttpPost2(WebServerUrl("marlo/getconn"), SessionParams(), kWebServerTimeLimit, std::move(callback));
}

}  // namespace Fish
