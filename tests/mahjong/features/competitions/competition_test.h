#pragma once

#include "framework/ports.h"
#include "mahjong/hall/player/mj_user_manager.h"
#include "mahjong/hall/sample_hall.h"
#include "mahjong/hall_managers.h"

namespace Testing {

/// The sample hall with every manager started, for a player who is logged in.
class CompetitionTest : public SampleHall {
protected:
    using Json = Platform::Json;
    using Node = Platform::Ref<Platform::SceneObject>;

    void SetUp() override {
        using namespace Platform;
        VelKit::FrameworkPorts::Get().downloads.downloadTexture = [](auto&&...) {};
        for (const Halmora::HallManager& manager : Halmora::HallManagers()) manager.init();
        ASSERT_TRUE(LogInAsGuest());
        ASSERT_TRUE(RunUntil([] { return Halmora::MJUserManager::Instance()->user_info.has_value(); }));
        const auto lock = server.Lock();
        server.hall.On("echo", [](DevServer::HallCall& call) { call.Reply({}); });
        VelKit::Notification::Listen("RawMsg", [this](Args) { ++messages; });
        Halmora::NetWorkWrapper::Instance()->RegisterMsg(
            "echo", Delegate<void(const Json&)>([this](const Json&) { ++echoes; }));
    }

    /// The server no longer answers the action, but notes each request's parameters. Read them after `Settle`.
    const std::vector<Json>& Intercept(const std::string& action) {
        const auto lock = server.Lock();
        std::vector<Json>& seen = requests[action];
        server.hall.On("game_" + action, [&seen](DevServer::HallCall& call) { seen.push_back(call.params); });
        return seen;
    }

    static void Reply(std::string_view action, std::string_view members, const std::string& cmd = "game") {
        Receive(cmd, fmt::format(R"({{"action": "{}", {}}})", action, members));
    }

    /// Runs frames until no message is under way and no window is loading.
    void Settle() {
        for (int quiet = 0; quiet < 3;) {
            const int before = messages;
            const auto last = package->LoadAssetAsync<Platform::TextAsset>("Assets/Version/version.json");
            Halmora::JsonRequestData::SendMsg("echo", JsonObject());
            ASSERT_TRUE(RunUntil([&, wanted = echoes + 1] { return echoes >= wanted && last->IsDone(); }));
            quiet = messages == before + 1 ? quiet + 1 : 0;
        }
    }

    template <class T>
    static Platform::Ref<T> Opened(const std::string& name) {
        return VelKit::UIManager::GetOpenUI(name).As<T>();
    }

    /// The active nodes of that name in the window, in order.
    static std::vector<Node> Shown(const std::string& window, std::string_view name) {
        std::vector<Node> found;
        const auto visit = [&](const auto& self, const Node& node) -> void {
            if (!node->IsActiveInHierarchy()) return;
            if (node->Name().starts_with(name)) found.push_back(node);
            for (const Node& child : node->Children()) self(self, child);
        };
        visit(visit, VelKit::UIManager::GetOpenUI(window)->Node());
        return found;
    }

    /// The texts of those nodes, joined by "|".
    static std::string TextsIn(const std::string& window, std::string_view name) {
        std::vector<std::string> texts;
        for (const Node& node : Shown(window, name)) texts.push_back(node->GetComponent<Platform::Label>()->Text());
        return Platform::Join(texts, "|");
    }

private:
    using JsonObject = Platform::JsonObject;

    std::map<std::string, std::vector<Json>> requests;
    int messages = 0;
    int echoes = 0;
};

}  // namespace Testing
