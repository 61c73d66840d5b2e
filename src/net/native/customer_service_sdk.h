#pragma once

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// Raised on the bus, on the main thread, with [the number of unread messages].
inline constexpr char CUSTOMER_SERVICE_MESSAGE_COUNT_CHANGE[] = "CUSTOMER_SERVICE_MESSAGE_COUNT_CHANGE";

/// The front to the customer-service chat, which it initialises when it is created.
class CustomerServiceSDK : public VelKit::ComponentSingleton<CustomerServiceSDK> {
public:
    using Text = const std::string&;

    /// Has no effect: the service is running already.
    void Init() {}
    /// Initialises the service again, as after the fishing game.
    void ResetInit();

    /// The user "0" gets the chat without a login.
    void OpenCustomerService(Text userId, Text userName, Text vip);

    /// Any thread may call it.
    void OnnMessageCountArrived(int32_t msgCount);

    void OnCreate() override;

private:
    void OnInitialised(Text json);
    void OnUnreadCount(Text json);
};

}  // namespace Halmora
