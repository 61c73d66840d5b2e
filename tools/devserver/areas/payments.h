#pragma once

#include "devserver/server.h"

namespace DevServer {

struct Order {
    Player* player = nullptr;
    int32_t gameId = 0;  ///< As the payment will name it: 132 for the hall, 10010 for the fishing game.
    std::string prodId;
    std::string appInfo;
    std::string prodOrderId;
    double price = 0;  ///< In yuan, once it is paid.
};

/// The orders that wait for the host's word that they are paid. Areas reach it as `server.Shared<Payments>()`.
struct Payments {
    /// Notes the order, and gives the reply to "open/v4/pay/order".
    Reply Place(Order order);

    /// Each is asked in turn to hand over a paid order's goods, and gives false for a product that is not its own. What
    /// none of them knows buys ten diamonds for each yuan.
    std::vector<std::function<bool(const Order&)>> deliverers;
    bool refusesOrders = false;
    std::map<std::string, Order> unpaid;  ///< By their platform order ids.
};

}  // namespace DevServer
