/*
 * Runs the hall's start-up from preloading to login and hall, and checks what happens on failed
 * logins, logouts and repeated preloads. The fixture builds a small package with the preloads and
 * three windows, sets up the interface root and puts one counting manager in place of the hall's
 * own. StartScripts then raises InitAssetBundleOk and waits for the login state and its first
 * window. From there the tests raise native or server events and look at the state machine, the
 * open windows and the commands sent to the host.
 */
#include "mahjong/hall/core/hall_boot.h"

#include "framework/assets/mj_asset.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/hall/core/game_manager.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "mahjong/hall_managers.h"
#include "net/config/configs.h"
#include "platform/core/text.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/button.h"
#include "support/logged.h"
#include "support/net_test.h"
#include "support/test_package.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;
using VelKit::UIManager;

// LoadingUI hangs under the camera so that tests can tell whether the start-up has removed it.
constexpr char kUiRoot[] = R"({"name": "UIRoot", "children": [
    {"name": "UICamera1", "components": {"Camera": {}}, "children": [{"name": "LoadingUI"}]},
    {"name": "UICanvas1", "components": {"UIStackManager": {}, "UILayerManager": {}, "UIBgManager": {}}}]})";

/// Counts what it hears on the bus and from the dispatcher, over all its instances.
struct Manager : VelKit::Singleton<Manager> {
    // The manager hooks itself to two separate routes, the notification bus and the message
    // dispatcher. A logout has to undo both, and a leftover on either one would show in the count.
    void Init() {
        Notification::Listen("Ping", {this, &Manager::OnPing}, this);
        NetWorkWrapper::Instance()->RegisterMsg("ping", this, &Manager::OnMessage);
    }
    void OnPing(Args) { ++heard; }
    void OnMessage(const MJMsgBody&) { ++heard; }

    // The count is shared by all instances, so an old manager that still listens is counted
    // together with the new one.
    static inline int heard = 0;
};

class HallCore : public NetTest {
protected:
    // The steps build on each other: the files are written before the package opens, the root
    // exists before UIManager::Init, and the list of managers is replaced before the boot begins
    // to follow the update flow.
    HallCore() {
        TestPackage& package = content.Write("Assets/AssetsMJ/ABRes/MJShaderVariants.shadervariants", "{}");
        for (const char* name : {"HallPreLoad", "GameTemplate", "GameUI"}) {
            package.Write(fmt::format("Assets/AssetsMJ/ABRes/Preload/{}.template", name), R"({"name": "Preloaded"})");
        }
        for (const std::string name : {"LoginView", "TryWhickCard", "NetLoading"}) {
            package.Write(UIManager::UIConfig()[name] = "Assets/" + name + ".template",
                          R"({"name": "Window", "components": {"UIBase": {"uiType": "NormalUI"}}})");
        }
        package.Open();
        VelKit::MJAsset::InitAsset();
        Instantiate(ReadTemplate(ParseJson(kUiRoot), "UIRoot"))->SetName("UIRoot");
        UIManager::Init();

        HallManagers() = {HallManager::Of<Manager>()};
        HallBoot::Instance()->FollowUpdateFlow();
    }

    static bool IsIn(GameStates state) { return GameManager::Instance()->StateMachine().IsInState(int32_t(state)); }
    static bool Opens(const char* window) {
        return RunUntil([&] { return bool(UIManager::GetOpenUI(window)); }, 5);
    }

    // An ASSERT that fails here leaves only this helper, and the calling test goes on.
    static void StartScripts(const char* firstWindow = "LoginView") {
        Notification::Trigger("InitAssetBundleOk");
        ASSERT_TRUE(RunUntil([] { return IsIn(GameStates::LOGIN); }, 5));
        ASSERT_TRUE(Opens(firstWindow));
        RunFrames();
    }

    /// Each started manager answers twice.
    static int Answers() {
        // The reset makes the result count this round alone: one for the bus and one for the
        // dispatcher per live manager.
        Manager::heard = 0;
        Notification::Trigger("Ping");
        Notification::Trigger("RawMsg", {R"({"cmd": "ping"})"});
        return Manager::heard;
    }

    Logged logged;
    TestPackage content{VelKit::MJAsset::kPackageName};
};

TEST_F(HallCore, PreloadsThenShowsTheLoginUntilThePlayerIsAccepted) {
    Notification::Trigger("InitAssetBundleOk");
    // The player's data comes too early here and must not move the state out of loading.
    Notification::Trigger("user_info");
    EXPECT_TRUE(IsIn(GameStates::LOADING));

    ASSERT_TRUE(Opens("LoginView"));
    RunFrames();
    EXPECT_TRUE(GameManager::Instance()->isLoadIngEnd);
    EXPECT_FALSE(Scene::Find("LoadingUI"));

    VelKit::VAZizev::IsOutputConsole = true;
    // A jump from login straight to a table is refused: it logs one error and leaves the state as
    // it was.
    RequestGameState(GameStates::TABLE);
    EXPECT_EQ(logged.Errors().size(), 1u);
    EXPECT_TRUE(IsIn(GameStates::LOGIN));

    Notification::Trigger("user_info");
    EXPECT_TRUE(IsIn(GameStates::HALL));
}

TEST_F(HallCore, AGuestFeedStartsWithItsOwnWindow) {
    // The scene is set before the start, since it decides which window opens first.
    BaseConfigs::Get().fromScene = "guestFeed";
    StartScripts("TryWhickCard");
    // The guest's window leaves the loading screen in place, whereas the login window takes it
    // away.
    EXPECT_TRUE(Scene::Find("LoadingUI"));

    Notification::Trigger("native_login_failed", {"{}"});
    EXPECT_TRUE(Opens("LoginView"));
}

TEST_F(HallCore, AFailedLoginUncoversTheLoginScreen) {
    StartScripts();
    for (const char* failure : {"native_login_failed", "NATIVE_LOGIN_FAILED_1"}) {
        // The waiting window is opened anew for each kind of failure, so that each has to close it
        // by itself.
        UIManager::OpenUIAsyn("NetLoading");
        ASSERT_TRUE(Opens("NetLoading"));
        Notification::Trigger(failure, {"{}"});
        EXPECT_FALSE(UIManager::GetOpenUI("NetLoading")) << failure;
    }
}

TEST_F(HallCore, EachAccountGetsFreshManagersThatAnswerOnce) {
    StartScripts();
    // The first pass returns to login directly, and the second goes through the whole start again,
    // as after changed content.
    for (const bool hasContentChanged : {false, true}) {
        SCOPED_TRACE(hasContentChanged);
        const Ref<Manager> last = Manager::Instance();
        HallBoot::Instance()->OnLogout();
        // Zero shows that the logout has unhooked the old manager from both routes.
        EXPECT_EQ(Answers(), 0);

        hasContentChanged ? StartScripts() : RequestGameState(GameStates::LOGIN);
        EXPECT_NE(Manager::Instance(), last);
        // Two answers mean one live manager hooked once to each route. A doubled registration or a
        // surviving old manager would give more.
        EXPECT_EQ(Answers(), 2);
    }
}

TEST_F(HallCore, APreloadOnRequestEndsWithItsTag) {
    StartScripts();
    const auto& ends = Hear("LoadingEndPluginManager");
    VelKit::MJAsset::ClearAll();
    // The tag is appended to the name of the closing event, which gives LoadingEndPluginManager.
    Notification::Trigger("StartPreloading", {"PluginManager"});

    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 5));
    // A few more frames give a second closing event the chance to appear before the count is
    // checked.
    RunFrames(5);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(HallCore, ANativeLoginIsReportedWithoutItsCredentials) {
    StartScripts();
    // Every credential has the same value, so one search covers them all, including the one in the
    // list and the one inside a JSON string.
    Notification::Trigger("native_login_success", {R"({"userId": 4242, "token": "hush", "jwttoken": "hush",
        "userPwd": "hush", "authorCode": "hush", "userList": [{"token": "hush"}], "raw": "{\"token\": \"hush\"}"})"});

    const std::string report = WriteJson(Commands("GaSdkTrak").back());
    // The user's id must stay, so an empty report would not pass.
    EXPECT_TRUE(Contains(report, "4242")) << report;
    EXPECT_FALSE(Contains(report, "hush")) << report;
}

TEST_F(HallCore, TheTermsAndThePolicyOpenTheirOwnPages) {
    constexpr char kLinks[] = R"({"name": "Login", "components": {"PrivacyContorller": {}}, "children": [
        {"name": "down", "children": [{"name": "TermsBtn", "components": {"Button": {}}},
                                      {"name": "PrivacyBtn", "components": {"Button": {}}}]}]})";
    std::vector<std::string> opened;
    Host::OnUrlOpened() += [&](const std::string& url) { opened.push_back(url); };
    const auto window = Instantiate(ReadTemplate(ParseJson(kLinks), "Login"));
    RunFrames();

    // The buttons are pressed in the order of the tree, terms before policy, so swapped links
    // would change the list.
    for (const auto& button : window->GetComponentsInChildren<Button>()) button->clicked();
    EXPECT_EQ(opened, (std::vector{server.Url("/terms"), server.Url("/privacy")}));
}

}  // namespace
}  // namespace Halmora
