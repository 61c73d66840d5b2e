// What the fishing account server does for a player who is logged in: roles, the real-name check and orders.
#include "devserver/areas/fishing/angler.h"
#include "devserver/areas/payments.h"

namespace DevServer {
namespace {

using namespace Platform;

constexpr int32_t kFishingGameId = 10010;
constexpr size_t kMostFurtherRoles = 2;

JsonObject RoleOf(Player& player) {
    const Angler& angler = AnglerOf(player);
    return {{"user_id", angler.userId},
            {"name", player.name},
            {"purl", ""},
            {"token", angler.token},
            {"regist_time", angler.registered}};
}

Reply ListRoles(Server& server, const Request& request) {
    Player& player = ProvenPlayer(server, request);
    JsonArray roles;
    for (const int64_t id : AnglerOf(player).roles) roles.push_back(RoleOf(PlayerWith(server, &Angler::userId, id)));
    roles.push_back(RoleOf(player));
    return Reply::Result({{"data", roles}});
}

Reply CreateRole(Server& server, const Request& request) {
    Angler& angler = AnglerOf(ProvenPlayer(server, request));
    if (angler.roles.size() >= kMostFurtherRoles) throw Error("角色数量已达上限");
    angler.roles.push_back(AnglerOf(server.players.OfGuest(RandomDigits())).userId);
    return Reply::Result();
}

Reply TellCertification(Server& server, const Request& request) {
    const bool isCertified = AnglerOf(ProvenPlayer(server, request)).isCertified;
    const JsonObject state{
        {"verified", isCertified}, {"is_adult", isCertified}, {"last_valid_conclusion", isCertified ? 4 : 0}};
    return Reply::Result({{"bxb", 0}, {"certificationNew", 1}, {"result", state}});
}

/// Neither the name nor the number is kept.
Reply Certify(Server& server, const Request& request) {
    Angler& angler = AnglerOf(ProvenPlayer(server, request));
    if (request.Param("name").empty() || request.Param("idcard").size() != 18) throw Error("身份信息不正确");
    angler.isCertified = true;
    return Reply::Result();
}

/// This path alone answers without a "result".
Reply IssueAuthCode(Server& server, const Request& request) {
    try {
        ProvenPlayer(server, request);
        return Reply::Of({{"retcode", 0}, {"auth_code", RandomDigits(8)}});
    } catch (const Error& error) {
        return Reply::Of({{"retcode", 1}, {"retmsg", error.what()}});
    }
}

Reply PlaceOrder(Server& server, const Request& request) {
    const auto optional = [&request](const char* name) { return ValueOr(request.parameters, name); };
    return server.Shared<Payments>().Place({&NamedPlayer(server, request), kFishingGameId, request.Param("prodId"),
                                            optional("appInfo"), optional("prodOrderId")});
}

Reply PlaceStoreOrder(Server& server, const Request& request) {
    NamedPlayer(server, request);
    const JsonObject chargeData{{"orderIosCode", request.Param("prodId")}};
    return Reply::Result({{"chargeInfo", JsonObject{{"chargeData", chargeData}}}});
}

void Install(Server& server) {
    OnSignedFishingPath(server, "open/v4/user/role/related_list/query", ListRoles);
    OnSignedFishingPath(server, "open/v4/user/role/create", CreateRole);
    OnSignedFishingPath(server, "marlo/user/getCertificationInfo", TellCertification);
    OnFishingPath(server, "marlo/user/doCertification", Certify);
    OnFishingPath(server, "marlo/user/get_auth_code", IssueAuthCode);
    OnSignedFishingPath(server, "open/v4/pay/order", PlaceOrder);
    OnSignedFishingPath(server, "open/v4/pay/charge", PlaceOrder);
    OnSignedFishingPath(server, "open/v4/sk/ios/order", PlaceStoreOrder);
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
