#include "net/native/customer_service_sdk.h"

#include "framework/core/logging.h"
#include "framework/core/timer.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "net/config/mj_configs.h"
#include "platform/core/main_thread.h"
#include "platform/host/support_chat.h"
#include "platform/storage/deployment.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kLanguage[] = "zh_CN";
constexpr char kEntrance[] = "E001";
constexpr float kCountDelay = 0.01f;

std::string TagsFor(const std::string& givenVip) {
    const std::string vip = Contains(givenVip, "unknown") ? "VIP0" : givenVip;
    if (!Contains(Util::ClientId, "douyin")) return vip + ", 渠道: " + MjConfigs::Get().LoginType;
    return vip.empty() ? "抖音" : vip + ",抖音";
}

}  // namespace

void CustomerServiceSDK::OnCreate() {
    SupportChat::Current().initialised += {this, &CustomerServiceSDK::OnInitialised};
    ResetInit();
}

void CustomerServiceSDK::ResetInit() {
    SupportChat::Current().Initialise(Deployment::Text("customerService.domain"),
                                      Deployment::Text("customerService.appId"), kLanguage);
}

void CustomerServiceSDK::OnInitialised(Text) {
    VAZizev::Log("The customer service is initialised");
    const Delegate<void(Text)> listener(this, &CustomerServiceSDK::OnUnreadCount);
    auto& unreadCount = SupportChat::Current().unreadCount;
    if (!unreadCount.Contains(listener)) unreadCount += listener;
}

void CustomerServiceSDK::OnUnreadCount(Text json) {
    OnnMessageCountArrived(Parse<int32_t>(TextForm(RequireMember(ParseJson(json), "message"))));
}

void CustomerServiceSDK::OnnMessageCountArrived(int32_t msgCount) {
    VAZizev::Log("OnnMessageCountArrived,msgCount:{0}", msgCount);
    MainThread::Post([msgCount] {
        Timer::DelayCallBack(kCountDelay,
                             [msgCount] { Notification::Trigger(CUSTOMER_SERVICE_MESSAGE_COUNT_CHANGE, {msgCount}); });
    });
}

void CustomerServiceSDK::OpenCustomerService(Text userId, Text userName, Text vip) {
    if (userId != "0") SupportChat::Current().Login({userId, userName, TagsFor(vip)});
    SupportChat::Current().Show(kEntrance);
}

}  // namespace Halmora
