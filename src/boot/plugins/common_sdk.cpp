#include "boot/plugins/common_sdk.h"

#include "boot/ports.h"
#include "net/native/customer_service_sdk.h"
#include "net/native/native_manager.h"
#include "net/native/sdk_manager.h"
#include "platform/core/numbers.h"
#include "platform/host/host.h"

namespace Halmora {

using namespace Platform;

void CommonSDK::Init() {
    BootPorts::Get().fishing.createPlatformBridge();
    NativeManager::Instance()->GetClientId();
}

std::string CommonSDK::GetFreeDiskSpace() { return ToText(Host::GetFreeDiskSpace()); }

// Compared in megabytes, where nothing can overflow.
bool CommonSDK::HasRoomFor(int64_t bytes) { return Host::GetFreeDiskSpace() > (bytes >> 20); }

void CommonSDK::OpenCustomerService(Text userId, Text userName, Text vip) {
    CustomerServiceSDK::Instance()->OpenCustomerService(userId, userName, vip);
}

void CommonSDK::Buy(Text proPrice, Text proCount, Text proId, Text proName, Text appInfo, Text smallpay) {
    SDKManager::Instance()->Buy(proPrice, proCount, proId, proName, appInfo, smallpay);
}

void CommonSDK::FishBuy(Text proPrice, Text proCount, Text proId, Text proName, Text prodOrderId, Text appInfo) {
    const BootPorts::Fishing& fishing = BootPorts::Get().fishing;
    SDKManager::Instance()->FishBuy(proPrice, proCount, proId, proName, ToText(fishing.session().userId),
                                    fishing.clientId(), prodOrderId, appInfo);
}

void StoreKitMgr::GoToComment(const std::string& uri) { NativeManager::Instance()->JumpAppMarket(uri); }

}  // namespace Halmora
