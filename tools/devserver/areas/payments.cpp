// The hall's pay orders, and the address at which the host reports a payment.
#include "devserver/areas/payments.h"

namespace DevServer {

using namespace Platform;

namespace {

constexpr int32_t kHallGameId = 132;
constexpr int32_t kLiveStreamGameId = 81405;
constexpr double kDiamondsPerYuan = 10;

Reply PlaceHallOrder(Server& server, const Request& request) {
    request.RequireSignature(server.codec);
    Player& player = server.players.By(&Account::userId, Parse<int64_t>(request.Param("userId")));
    return server.Shared<Payments>().Place({&player, kHallGameId, request.Param("prodId"), request.Param("appInfo")});
}

/// An order is paid once, by its own player. The live-stream edition pays without one.
Order TakeOrder(Server& server, const Json& payment) {
    Player& payer = server.players.By(&Account::platformUserId, AsInt64(RequireMember(payment, "userId")));
    const int32_t gameId = AsInt(RequireMember(payment, "gameId"));
    const std::string prodId = TextForm(RequireMember(payment, "proId"));
    if (gameId == kLiveStreamGameId) return {&payer, kHallGameId, prodId, TextForm(Member(payment, "appInfo"))};

    auto& unpaid = server.Shared<Payments>().unpaid;
    const auto found = unpaid.find(TextForm(Member(payment, "fishOrderId")));
    if (found == unpaid.end()) throw KeyError("No such order is waiting");
    const Order& order = found->second;
    if (order.player != &payer || order.gameId != gameId || order.prodId != prodId)
        throw Error("That is another order");
    return unpaid.extract(found).mapped();
}

void Deliver(Server& server, const Order& order) {
    for (const auto& deliverer : server.Shared<Payments>().deliverers) {
        if (deliverer(order)) return;
    }
    server.hall.Credit(*order.player, "diamond", RoundToInt<int64_t>(order.price * kDiamondsPerYuan));
}

void Install(Server& server) {
    server.OnHttp("/account/open/v4/pay/order", std::bind_front(PlaceHallOrder, std::ref(server)));
    server.OnCommand("orders", "refuse|accept", "turn every pay order down; stop that", [&server](const Words& words) {
        server.Shared<Payments>().refusesOrders = Word(words, 0) == "refuse";
        return "";
    });

    server.Deploy("host.paymentUrl", Json(server.Url("/payments/paid")));
    server.OnHttp("/payments/paid", [&server, key = server.Secret("host.paymentKey", 32)](const Request& request) {
        if (request.Param("key") != key) throw Error("The key is wrong");
        const Json payment = ParseJson(request.Param("payment"));
        const double price = AsDouble(RequireMember(payment, "proPrice"));
        if (price < 0) throw ArgumentError("The price is negative");
        Order order = TakeOrder(server, payment);
        order.price = price;
        Deliver(server, order);
        return Reply::Result();
    });
}

const Area kArea(Install);

}  // namespace

Reply Payments::Place(Order order) {
    if (refusesOrders) throw Error("No orders are taken now");
    const std::string id = RandomDigits(20);
    unpaid[id] = std::move(order);
    return Reply::Result({{"chargeInfo", JsonObject{{"platformOrderId", id}}}});
}

}  // namespace DevServer
