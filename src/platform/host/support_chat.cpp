#include "platform/host/support_chat.h"

#include "platform/core/lasting.h"
#include "platform/core/main_thread.h"
#include "platform/host/sheet.h"
#include "platform/json/json.h"

namespace Platform {

SupportChat& SupportChat::Current() {
    static Lasting<SupportChat> chat;
    return *chat;
}

void SupportChat::Initialise(const std::string& domain, const std::string& appId, const std::string&) {
    const bool isSuccess = !domain.empty() && !appId.empty();
    MainThread::Post([isSuccess] {
        Current().initialised(WriteJson(JsonObject{{"isSuccess", isSuccess}, {"message", ""}}));
    });
}

void SupportChat::Show(const std::string&) {
    Sheet{"HostSupportSheet",
          "在线客服",
          "您好，" + (user ? user->name : "访客"),
          "这是模拟的客服窗口，没有客服在线",
          {{"ok", "知道了"}}}
        .Show();
}

}  // namespace Platform
