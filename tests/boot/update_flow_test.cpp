/*
 * Runs the update flow from launch to hall against a local server that can fail, cut off or hang
 * its replies. A listener writes each state change into `states` as a digit, so a whole run can be
 * compared as one string such as "0123456". Tests break the server or the device, wait for the
 * resulting prompt, repair the cause and click on. They also check that scripts restart when
 * content has changed and survive a logout when it has not.
 */
#include "boot/boot_fixture.h"
#include "boot/startup/loading_manager.h"
#include "boot/update/apk_up_controller.h"
#include "boot/update/mj_loading_window.h"
#include "boot/update/mj_up_manager.h"
#include "boot/update/ui_apk_downing.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "net/config/configs.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/storage/settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace Testing {
namespace {

using namespace Halmora;
using namespace Platform;
using namespace VelKit;

constexpr char kPrompt[] = "PopWindow";
constexpr char kCancel[] = "PopWindow/ui_node_btns/ui_btn_1";
constexpr char kConfirm[] = "PopWindow/ui_node_btns/ui_btn_2";
constexpr char kSkip[] = "UpPopWindow/ui_node_btns/ui_btn_1";
constexpr char kUpdate[] = "UpPopWindow/ui_node_btns/ui_btn_2";
constexpr char kRepair[] = "btn_ok";

class UpdateFlow : public BootTest {
protected:
    UpdateFlow() {
        Notification::Listen(FlowEvents::kStatesChange, [this](Args args) {
            states += ToText(static_cast<int>(args[0].As<MJEResourceStates>()));
        });
    }

    static bool Appears(const char* path) {
        return RunUntil([&] { return static_cast<bool>(Scene::Find(path)); }, 15);
    }
    // Calls the handler directly and needs the node to exist, so tests wait for the prompt or
    // button first.
    static void Click(const char* path) { Scene::Find(path)->GetComponent<Button>()->clicked(); }
    static std::string TextOf(const char* path) { return Scene::Find(path)->GetComponent<Label>()->Text(); }
    static std::string PromptText() { return Appears(kPrompt) ? TextOf("PopWindow/bg/Image/Text") : "no prompt"; }

    static void LogOut() {
        LoadingManager::Instance()->BackToLogin();
        RunFrames(2);
    }

    /// Serves the version and the manifest, and spoils the replies for everything else.
    void SpoilBundles(HttpServer::Reply spoilt) {
        server.On(std::string(kHallFolder) + "*", [this, spoilt](const HttpServer::Request& request) {
            const std::string name = Path(request.path).filename();
            HttpServer::Reply reply = name.ends_with(".bundle") ? spoilt : HttpServer::Reply();
            // The body is the real file even for a spoilt reply, so cutAfter breaks off genuine
            // content.
            reply.body = AsChars(Files::Read(content.Remote() + "/" + name));
            return reply;
        });
    }

    void AnswerPing(const std::string& entry) {
        server.Serve("/v2/game/transToUT",
                     fmt::format(R"({{"loading_ver": 3, "{}": {}}})", PackageProperties::Current().kmClientId, entry));
    }

    std::string states;
};

TEST_F(UpdateFlow, DownloadsTheHallAndStartsItsScriptsOnce) {
    LaunchIntoHall();
    // A second client id after the start must not run the flow again; the states below still show
    // a single pass.
    Notification::Trigger("set_clientId", {R"({"clientId": "again"})"});
    RunFrames(5);

    EXPECT_EQ(states, "0123456");
    EXPECT_EQ(Lua("return Edition"), "first");
    EXPECT_TRUE(RunUntil([] { return BaseConfigs::Get().UdVersion == R"({"version":"first"})"; }));
    EXPECT_EQ(TextOf("mProdes1"), "正在为您下载资源包 (1MB/1MB)");
    EXPECT_EQ(RectTransform::Of(Scene::Find("mProNode"))->SizeDelta(), Vec2(600, 4));
    EXPECT_FALSE(Scene::Find(kRepair));
    EXPECT_EQ(Join(logged.Errors(), "\n"), "");
}

TEST_F(UpdateFlow, KeepsTheScriptsOverALogoutWhenNothingHasChanged) {
    LaunchIntoHall();
    Lua("Mark = 'kept'");
    const size_t downloads = RequestsFor(".bundle");
    Value nextState;
    Notification::Listen("GAME_STATE_CHANGE", [&](Args args) { nextState = args[0]; });

    states.clear();
    LogOut();
    ASSERT_TRUE(ReachesHall());
    // States 0, 1 and 5 are missing compared with a first launch, and the bundle count below
    // confirms that nothing is fetched again.
    EXPECT_EQ(states, "2346");
    EXPECT_EQ(nextState, Value(3));
    EXPECT_EQ(Lua("return Mark"), "kept");
    EXPECT_EQ(RequestsFor(".bundle"), downloads);
}

TEST_F(UpdateFlow, RestartsTheScriptsOnNewContentEvenAfterARetry) {
    LaunchIntoHall();
    Publish("second");
    SpoilBundles({.status = 500});
    LogOut();
    EXPECT_TRUE(Contains(PromptText(), "游戏内容下载失败"));

    // Repair asks for the version again, which by now is no news.
    ServeContent();
    Click(kRepair);
    Click(kConfirm);
    ASSERT_TRUE(ReachesHall());
    EXPECT_EQ(Lua("return Edition"), "second");
    // The new scripts are told once that the content is ready, although the first attempt failed.
    EXPECT_EQ(TakeCalls(), "initABOK()");

    // The mark would vanish with a restart, so this shows that the second edition is no longer
    // taken for news.
    Lua("Mark = 'kept'");
    LogOut();
    ASSERT_TRUE(ReachesHall());
    EXPECT_EQ(Lua("return Mark"), "kept");
}

TEST_F(UpdateFlow, RecoversFromEachFailureByItsPrompt) {
    server.On(std::string(kHallFolder) + "*", {.status = 503});
    Device::Current().freeSpace = 0;
    Launch();
    // The disk is full as well, but the manifest is requested first, so its failure is the one
    // reported.
    EXPECT_TRUE(Contains(PromptText(), "请求游戏资源清单失败"));
    EXPECT_FALSE(Scene::Find(kCancel));

    SpoilBundles({.cutAfter = 1});
    // Confirming without freeing space must bring the same prompt back, not get stuck or slip past
    // the check.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click(kConfirm);
        EXPECT_TRUE(Contains(PromptText(), "存储空间不足"));
    }

    Device::Current().freeSpace = 1;
    Click(kConfirm);
    EXPECT_TRUE(Contains(PromptText(), "游戏内容下载失败"));

    ServeContent();
    Click(kConfirm);
    EXPECT_TRUE(ReachesHall());
}

TEST_F(UpdateFlow, RepairAtAnyMomentLeadsToOneStartOfTheScripts) {
    int starts = 0;
    Notification::Listen(FlowEvents::kInitAssetBundleOk, [&](Args) { ++starts; });
    server.On("/v2/game/transToUT", {.hangs = true});
    SpoilBundles({.hangs = true});
    Launch();

    ASSERT_TRUE(Appears(kRepair));
    Click(kRepair);
    Click(kCancel);
    ASSERT_TRUE(Appears("ProRootNode"));
    EXPECT_EQ(states, "0212345") << "the package is initialised although its node was skipped";

    // The ping's time limit passes, and its late failure moves nothing.
    EXPECT_FALSE(RunUntil([&] { return states.size() > 7; }, 2.2));

    ServeContent();
    Click(kRepair);
    Click(kConfirm);
    // Opens another offer and leaves it unanswered while the confirmed repair is still running.
    Click(kRepair);
    ASSERT_TRUE(ReachesHall());
    EXPECT_FALSE(Scene::Find(kPrompt)) << "an unanswered offer is withdrawn";
    // A second start that came late would be counted within this extra second.
    RunSeconds(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(UpdateFlow, TakesItsOwnVersionNumberForNoNews) {
    // Sent as a bare number, 6.1210 equals 6.121, so the version has to be recognised by value;
    // even the mandatory flag must then raise no window.
    AnswerPing(R"({"num": 6.1210, "tostore": "market://hall", "IsQZ": 1})");
    LaunchIntoHall();
    EXPECT_EQ(Util::loading_ui_ver, 3);
}

TEST_F(UpdateFlow, LetsThePlayerSkipAnOptionalApp) {
    AnswerPing(R"({"num": "6.2", "tostore": "market://hall"})");
    Launch();
    ASSERT_TRUE(Appears(kUpdate));
    Click(kUpdate);
    EXPECT_EQ(TextForm(Member(At(Commands("jumpAppMarket"), 0), "market")), "market://hall");

    // Opening the market does not close the window, so the player can still skip afterwards.
    Click(kSkip);
    EXPECT_TRUE(ReachesHall());
}

TEST_F(UpdateFlow, FetchesAndInstallsAMandatoryApp) {
    server.Serve("/hall.apk", "installer");
    AnswerPing(fmt::format(R"({{"num": 7, "tostore": "{}", "IsQZ": 1}})", server.Url("/hall.apk")));
    Launch();
    ASSERT_TRUE(Appears(kUpdate));
    EXPECT_FALSE(Scene::Find(kSkip));

    Click(kUpdate);
    // The second click lands during or after the first download and must not request the file
    // again.
    Click(kUpdate);
    ASSERT_TRUE(RunUntil([&] { return !Commands("installMJAPK").empty(); }));
    EXPECT_EQ(Files::ReadText(TextForm(Member(Commands("installMJAPK")[0], "apkPath"))), "installer");
    EXPECT_EQ(RequestsFor("hall.apk"), 1);
    EXPECT_EQ(states, "0123");

    // Pretends that the new app is now running: at version 7 the installer is no longer needed, so
    // its folder and stored path are cleared.
    BaseConfigs::Get().bundleVersion = 7;
    ApkUpController::InitAwake();
    EXPECT_FALSE(Files::FolderExists(Util::DownTempPath()));
    EXPECT_EQ(Settings::GetString("APK_PATH"), "");
}

TEST_F(UpdateFlow, CallsAnInstallerDoneOnlyAfterASuccess) {
    LaunchIntoHall();
    const auto node = SceneObject::Create("percent");
    node->AddComponent<UIApkDowning>()->ui_percent = node->AddComponent<Label>();
    int failureFlags = 0;
    // The event's argument is false after the failure and after the success alike, so the counter
    // reaches 2 and the label's text is what tells them apart.
    Notification::Listen(ApkUpController::kFinishEvent, [&](Args args) { failureFlags += !args[0].As<bool>(); });

    ApkUpController::StartDown(server.Url("/hall.apk"));
    ASSERT_TRUE(RunUntil([&] { return failureFlags == 1; }));
    // A download that fails at once may end before it reports any progress.
    const std::string failed = TextOf("percent");
    EXPECT_TRUE(failed.empty() || failed == "更新中(0%)") << failed;

    server.Serve("/hall.apk", "installer");
    Lua("CommonInterfaceToLua.CheckDnComplete()");
    ASSERT_TRUE(RunUntil([&] { return failureFlags == 2; }));
    EXPECT_EQ(TextOf("percent"), "更新完成");
    EXPECT_EQ(TakeCalls(), "funcShowUpView()");
}

}  // namespace
}  // namespace Testing
