/*
 * Takes the fish plugin from the hall through its download, cross login, refused login and a quick
 * return visit. Callbacks in BootPorts stand in for the game: its session lives in a fixture
 * field, and the events and teardown it is asked for are appended in order to `asked`. A test
 * launches into the hall first, because taps travel through the Lua interface, and then runs
 * frames until a status, scene or record appears.
 */
#include "boot/boot_fixture.h"
#include "boot/plugins/fish_res.h"
#include "boot/plugins/plugins_fish.h"
#include "boot/plugins/plugins_manager.h"
#include "boot/ports.h"
#include "framework/codec/ft_des.h"
#include "framework/events/notification.h"
#include "net/login/account_data.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/scene/template.h"
#include "platform/storage/protected_store.h"
#include "platform/storage/settings.h"

namespace Testing {
namespace {

using namespace Halmora;
using namespace Platform;
using namespace VelKit;

constexpr char kFishFolder[] = "/fish/1/android/";
constexpr char kTokenPath[] = "/open/v4/user/get_login_token";
constexpr char kBindPath[] = "/account/open/v3/user/processSnsId";

/// The fishing game is played by its ports, which note what they are asked.
class Plugins : public BootTest {
protected:
    Plugins() {
        fish.Write("Assets/table.txt", "fish").Pack();
        server.ServeFolder(kFishFolder, fish.Remote());
        // This source ignores the name and answers with an empty scene, so the switch to the
        // launcher needs no scene data.
        Scene::AddSource([](std::string_view) { return ReadEmptyScene(); });

        BootPorts::Fishing& game = BootPorts::Get().fishing;
        game.content = [this] { return FishingContent{server.Url("/fish/"), server.Url("/fish/"), "1"}; };
        game.sdkUrl = [this] { return server.Url("/account/"); };
        game.clientId = [] { return "reef"; };
        game.session = [this] { return session; };
        game.setSession = [this](const FishingSession& value) { session = value; };
        game.trigger = [this](const std::string& event, Args) { asked.push_back(event); };
        // The callback is kept instead of run, so a test chooses when the player confirms and can
        // tell whether a box was shown.
        game.showMessageBox = [this](const std::string&, Callback ok) { messageBoxOk = std::move(ok); };
        game.destroyAll = [this] { asked.emplace_back("destroyAll"); };
        game.destroyPlatformServices = [] { throw StateError("gone already"); };
    }

    static Ref<SceneObject> ReadEmptyScene() { return ReadTemplate(JsonObject{{"name", "Empty"}}, "Empty"); }
    static bool Reaches(PluginStatus status) {
        return RunUntil([&] { return FISHRes::Instance()->GetStatus() == status; });
    }
    static void Tap() { Lua("CommonInterfaceToLua.ClickPlugins('fish')"); }

    TestPackage fish{"FishPackage"};
    FishingSession session;
    std::vector<std::string> asked;
    Callback messageBoxOk;
};

TEST_F(Plugins, DownloadWhenThereIsRoomAndAgainAfterAFailure) {
    LaunchIntoHall();
    ASSERT_TRUE(Reaches(kPluginNotDownloaded));

    // The status is read straight after the tap: without room, no download may begin.
    Device::Current().freeSpace = 0;
    Tap();
    EXPECT_EQ(FISHRes::Instance()->GetStatus(), kPluginNotDownloaded);
    Device::Current().freeSpace = 1;

    // A failed download has to fall back to not downloaded, the state from which the tap further
    // down starts another.
    server.On(std::string(kFishFolder) + "*", {.status = 500});
    PluginsManager::Instance()->PreLoad("fish");
    EXPECT_EQ(FISHRes::Instance()->GetStatus(), kPluginDownloading);
    ASSERT_TRUE(Reaches(kPluginNotDownloaded));
    EXPECT_EQ(TakeCalls(), "") << "nobody asked for this download";

    server.ServeFolder(kFishFolder, fish.Remote());
    Tap();
    ASSERT_TRUE(Reaches(kPluginReady));
    EXPECT_EQ(TakeCalls(), R"(ShowBlackTip({"type":"normal","des":"开始下载3D捕鱼","fontType":"sys"}) )"
                           R"(DispatchEvent(PluginStartDown,{"plguin":"fish"}) )"
                           R"(DispatchEvent(PluginDFinish,{"plguin":"fish","status":1}))");
    EXPECT_EQ(Settings::GetInt("LobbyLoaded"), 1);
}

TEST_F(Plugins, CrossLoginMakesAFishingSessionAndSealsItsCredentials) {
    server.Serve(kTokenPath, R"({"result": {"code": 0, "data": {"token": "once&only"}}})");
    // The id is 2^32 + 5, too large for 32 bits: the session and the user list must keep it whole,
    // while the integer setting ends up with the low half, 5.
    server.Serve(kBindPath, R"({"result": {"code": 0, "userId": 4294967301, "jwttoken": "J", "userPwd": "P",
                                           "authorCode": "A", "token": "secret-token"}})");
    LaunchIntoHall();
    AccountData::Instance()->SetKemoInfo(42, "");
    PluginsFish::Instance()->InitFish();
    ASSERT_TRUE(RunUntil([&] { return !asked.empty(); }));

    EXPECT_EQ(asked.front(), "login_success_ret");
    const auto requests = server.Requests();
    const HttpServer::Request& bind = *std::ranges::find(requests, kBindPath, &HttpServer::Request::path);
    // The ampersand checks escaping: sent raw, the token would end at "once" and the rest would
    // read as another parameter.
    EXPECT_EQ(bind.parameters.at("snsToken"), "once&only");
    // Compared with the raw target, because the encoded id, built around the 42 set above, must
    // stand in the query exactly as FtEncode returns it.
    EXPECT_TRUE(Contains(bind.target, "&snsId=" + FtDes::FtEncode("pelrod2fish:42") + "&"));

    EXPECT_EQ(session.userId, 4294967301);
    EXPECT_EQ(Settings::GetInt("login_userId"), 5);
    EXPECT_EQ(ProtectedStore::Get("login_token"), "secret-token");
    EXPECT_EQ(ProtectedStore::Get("login_authorCode"), "A");
    EXPECT_EQ(ProtectedStore::Get("jwttoken"), "J");
    EXPECT_EQ(ProtectedStore::Get("login_userList"), R"([{"id":4294967301,"token":"secret-token"}])");
}

TEST_F(Plugins, AFailedLoginLeadsBackToTheHallAndIsExplainedOnlyOnce) {
    server.On(std::string(kFishFolder) + "*", {.status = 503});
    server.Serve(kTokenPath, R"({"result": {"code": 5}})");
    // Plays the preloader: it answers at once with LoadingEnd plus the argument, so the visit does
    // not wait for a real load.
    Notification::Listen("StartPreloading", [](Args args) { Notification::Post("LoadingEnd" + args[0].ToString()); });
    LaunchIntoHall();

    for (const bool isFirstVisit : {true, false}) {
        // Left over from the first visit, either record would end the second visit's wait too
        // early.
        asked.clear();
        messageBoxOk = nullptr;
        Tap();
        RunFrames(3);
        EXPECT_EQ(Scene::Name(), "launcher");
        EXPECT_FALSE(Packages::Find("FishPackage"));
        EXPECT_TRUE(Contains(TakeCalls(), "ClearMJLuaCacheGObj()"));
        // Created in the launcher scene, so its reference turning false shows that it was
        // destroyed. That must have happened by the time the box is confirmed, before further
        // frames run.
        const auto table = SceneObject::Create("table");

        PluginsFish::Instance()->InitFish();
        ASSERT_TRUE(RunUntil([&] { return messageBoxOk || !asked.empty(); }));
        ASSERT_EQ(static_cast<bool>(messageBoxOk), isFirstVisit);
        if (messageBoxOk) messageBoxOk();
        EXPECT_FALSE(table);

        RunSeconds(0.5);
        EXPECT_EQ(Scene::Name(), "Hall");
        EXPECT_EQ(Join(asked, " "), "AUDIO_RESET destroyAll");
    }
    EXPECT_EQ(Join(logged.Errors(), "\n"), "");
}

TEST_F(Plugins, AnEntryAsSoonAsTheHallShowsEndsTheLastVisitBeforeTheNextBegins) {
    server.On(std::string(kFishFolder) + "*", {.status = 503});
    Notification::Listen("StartPreloading", [](Args args) { Notification::Post("LoadingEnd" + args[0].ToString()); });
    LaunchIntoHall();
    Tap();
    RunFrames(3);
    PluginsFish::Instance()->ExistFish();
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Hall"; }));
    ASSERT_EQ(Join(asked, " "), "AUDIO_RESET") << "the game's services are still there";

    Tap();
    EXPECT_EQ(Join(asked, " "), "AUDIO_RESET destroyAll") << "gone before the launcher loads";
    // Gives a teardown still pending from the first visit time to fire again, which would add
    // another destroyAll.
    RunSeconds(0.5);
    EXPECT_EQ(Scene::Name(), "launcher");
    EXPECT_EQ(Join(asked, " "), "AUDIO_RESET destroyAll") << "the new visit stays";

    PluginsFish::Instance()->ExistFish();
    RunSeconds(0.5);
    EXPECT_EQ(Scene::Name(), "Hall");
    EXPECT_EQ(Join(asked, " "), "AUDIO_RESET destroyAll AUDIO_RESET destroyAll");
    EXPECT_EQ(Join(logged.Errors(), "\n"), "");
}

}  // namespace
}  // namespace Testing
