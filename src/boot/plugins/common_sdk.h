#pragma once

#include <string>

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// What a plug-in may ask of the hall's SDKs.
class CommonSDK : public VelKit::ComponentSingleton<CommonSDK> {
public:
    using Text = const std::string&;

    /// Asks the host layer for the client id, which arrives as "set_clientId".
    void Init();

    /// Of the writable storage, in megabytes.
    static std::string GetFreeDiskSpace();
    /// Whether more than that many bytes are free.
    static bool HasRoomFor(int64_t bytes);

    void OpenCustomerService(Text userId, Text userName, Text vip);
    void Buy(Text proPrice, Text proCount, Text proId, Text proName, Text appInfo, Text smallpay);
    /// Buys as the fishing user. The outcome comes back as native events.
    void FishBuy(Text proPrice, Text proCount, Text proId, Text proName, Text prodOrderId, Text appInfo);

    void DdzBuy(Args) {}
    void OnCallScriptFunction(Text /*message*/) {}
};

class StoreKitMgr : public VelKit::ComponentSingleton<StoreKitMgr> {
public:
    /// Opens the app's page in the device's app market.
    void GoToComment(const std::string& uri);
};

}  // namespace Halmora
