#include "app/wiring/wiring.h"
#include "boot/ports.h"
#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/boot/game_destroy.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/game.h"
#include "fishing/shell/game_logger.h"
#include "fishing/shell/global.h"
#include "framework/ports.h"
#include "net/ports.h"

namespace Halmora {

using Fish::Global;

namespace {

FishingContent Content() {
    const Global::Values& global = Global::Get();
    return {global.cdnUrl1, global.cdnUrl2, global.cdnVer};
}

void SetContent(const FishingContent& content) {
    Global::Values& global = Global::Get();
    global.cdnUrl1 = content.cdnUrl1;
    global.cdnUrl2 = content.cdnUrl2;
    global.cdnVer = content.cdnVer;
}

FishingSession Session() {
    const Global::Values& global = Global::Get();
    return {.userId = Fish::Me::userId,
            .jwttoken = global.jwttoken,
            .userPwd = global.userPwd,
            .authorCode = global.authorCode,
            .token = global.token,
            .userList = global.userList.value_or(Platform::JsonArray())};
}

void SetSession(const FishingSession& session) {
    Global::Values& global = Global::Get();
    Fish::Me::userId = session.userId;
    global.jwttoken = session.jwttoken;
    global.userPwd = session.userPwd;
    global.authorCode = session.authorCode;
    global.token = session.token;
    global.userList = session.userList;
}

std::string SdkUrl() { return Global::Get().sdkUrl; }

}  // namespace

void WireToFishing() {
    VelKit::FrameworkPorts::Get().config.fishingLanguage = [] { return Global::Get().lang; };

    NetPorts::Fishing& net = NetPorts::Get().fishing;
    net.sdkUrl = &SdkUrl;
    net.clientId = [] { return Global::Get().m_clientId; };
    net.logInfo = &Fish::GameLogger::Info;

    BootPorts::Fishing& boot = BootPorts::Get().fishing;
    boot.createPlatformBridge = &Fish::FrameworkHost::Instance;
    boot.content = &Content;
    boot.setContent = &SetContent;
    boot.sdkUrl = &SdkUrl;
    boot.setServerUrl = &Global::SetServerUrl;
    boot.clientId = &Global::clientId;
    boot.session = &Session;
    boot.setSession = &SetSession;
    boot.trigger = &Fish::EventCenter::Trigger;
    boot.destroyAll = &Fish::GameDestroy::DestroyAll;
    boot.destroyPlatformServices = &Fish::GameDestroy::DestroyPlatformServices;
}

}  // namespace Halmora
