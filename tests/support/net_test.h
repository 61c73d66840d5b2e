#pragma once

#include <gmock/gmock.h>

#include "framework/events/notification.h"
#include "net/config/mj_configs.h"
#include "net/login/account_data.h"
#include "net/login/login_manager.h"
#include "net/native/native_wrapper.h"
#include "net/serve_framework.h"
#include "net/session/heart_beat.h"
#include "net/session/json_request_data.h"
#include "net/session/socket_connect.h"
#include "platform/host/host.h"
#include "support/dev_server.h"
#include "support/frames.h"

namespace Testing {

/// The network floor as start-up leaves it, on a fresh install, beside a development server.
class NetTest : public testing::Test {
protected:
    NetTest() {
        Platform::Host::OnCommand() += [this](const Platform::Json& command) { commands.push_back(command); };
        Halmora::ServeFramework();
        Halmora::MjConfigs::Init();
        Halmora::NativeWrapper::Init();
        Halmora::HeartBeat::Instance()->Init();
    }
    ~NetTest() override { Platform::FrameLoop::ShutDown(); }

    /// The first argument, as text, of each raise of the event from now on. For events of the main thread.
    const std::vector<std::string>& Hear(std::string_view event) {
        std::vector<std::string>& texts = heard.emplace_back();
        VelKit::Notification::Listen(
            event, [&texts](Platform::Args args) { texts.push_back(args.empty() ? "" : args[0].ToString()); });
        return texts;
    }

    /// The host's commands of that name so far.
    std::vector<Platform::Json> Commands(std::string_view name) const {
        std::vector<Platform::Json> found;
        for (const Platform::Json& command : commands) {
            if (Platform::TextForm(Platform::Member(command, "cmd")) == name) found.push_back(command);
        }
        return found;
    }

    /// Does the part of the floors above: goes on from a native login, binds each connection, and starts the beat.
    void PlayTheHall() {
        using namespace Halmora;
        using VelKit::Notification;
        Notification::Listen("native_login_success", [](Args args) { LoginManager::LoginSuc(args[0].ToString()); });
        Notification::Listen("EVENT_TYPE_SOCKET_SUCCESS", [](Args) {
            JsonRequestData::SendMsg("bind_user", JsonObject{{"authorCode", AccountData::Instance()->AuthorCode()}});
        });
        Notification::Listen("user_info", [this](Args) {
            ++bindings;
            HeartBeat::Instance()->startHeartBeat();
        });
    }

    [[nodiscard]] bool LogInAsGuest() {
        PlayTheHall();
        Halmora::LoginManager::LoginLogic();
        return RunUntil([this] { return bindings > 0; });
    }

    TempData data;
    LocalServer server;
    int bindings = 0;

private:
    std::vector<Platform::Json> commands;
    std::deque<std::vector<std::string>> heard;
};

}  // namespace Testing
