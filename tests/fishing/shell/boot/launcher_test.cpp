/*
 * Runs the launcher scene against a local content server, from the first resource state to the
 * login scene filled in by the rules. The tests steer it by replacing server replies, tapping the
 * windows it opens or sending it boot messages directly. What happened is read back from scene
 * objects, from logged state changes and from the requests the server recorded. Those records last
 * for a whole test, so counts add up over restarts. Replies must be changed before the step that
 * asks for them.
 */
#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/boot/game_reload.h"
#include "fishing/shell/boot/res.h"
#include "fishing/shell/boot/resource_window_helper.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/global.h"
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "launch_test.h"
#include "platform/packages/packages.h"
#include "platform/render/screen.h"
#include "platform/ui/widgets/slider.h"
#include "support/touch.h"

namespace Testing {
namespace {

using namespace Fish;
using namespace Platform;
using namespace ResourceEventDispatcher;
using Texts = std::vector<std::string>;

class Launcher : public LaunchTest {
protected:
    /// The rules have filled the login scene in.
    static bool ReachesLogin() { return Appears("login/status") && !TextOf("login/status").empty(); }

    // Rebuilds the sequence of states from the info log. Nothing clears the log between runs of
    // the launcher, so a test that starts three times sees the states of all three.
    Texts States() const {
        constexpr std::string_view kPrefix = "Update state change：";
        Texts states;
        for (const std::string& line : logged.Infos()) {
            if (line.starts_with(kPrefix)) states.push_back(line.substr(kPrefix.size()));
        }
        return states;
    }

    // Counts requests, not successful downloads, so a retried bundle counts again. The empty
    // default matches every package.
    size_t BundlesAsked(std::string_view package = "") const {
        return std::ranges::count_if(server.Requests(), [&](const auto& request) {
            return Contains(request.path, package) && request.path.ends_with(".bundle");
        });
    }

    /// Leaves the flow waiting for the server, with its window listening.
    void StallInLauncher() {
        server.On(std::string(kFolder) + "BasePackage.version", HttpServer::Reply{.hangs = true});
        Scene::Load("launcher");
        ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    }

    /// Every file whose name begins so fails, until the flag is cleared.
    std::shared_ptr<std::atomic<bool>> Break(const std::string& prefix, const std::string& suffix) {
        // The flag is shared because the handlers outlive this call. They read it on each request,
        // so flipping it breaks or heals the files without registering new replies.
        const auto isBroken = std::make_shared<std::atomic<bool>>(true);
        for (const std::string& file : Files::List(remote, prefix + "*" + suffix)) {
            server.On(kFolder + Platform::Path(file).filename().string(), [isBroken, file](const HttpServer::Request&) {
                if (*isBroken) return HttpServer::Reply{.status = 503};
                return HttpServer::Reply{.body = std::string(AsChars(Files::Read(file)))};
            });
        }
        return isBroken;
    }
};

TEST_F(Launcher, UpdatesBothPackagesAndStartsTheRulesAgainAfterATearDownAndAReload) {
    int finishedBars = 0;
    using Progress = BootMessage<Define::DownloadProgress>;
    // Counts the messages in which all files of a download are done. At least two are expected,
    // since both packages are updated.
    MessageService::AddListener(typeid(Progress), [&](const EventMessage& message) {
        const auto& progress = static_cast<const Progress&>(message);
        finishedBars += progress.CurrentDownloadCount == progress.TotalDownloadCount;
    });
    Scene::Load("launcher");
    ASSERT_TRUE(ReachesLogin());
    EXPECT_EQ(States(), (Texts{"ResourceInit", "ResourceManifest", "CheckAppVersion", "CreateDownloader",
                               "DownloadWebFiles", "ClearUnusedFiles", "StartGame"}));
    EXPECT_GE(finishedBars, 2);
    EXPECT_EQ(Global::currentScene(), "login");
    // Of the fish package, the login scene is still fetching what the table needs.
    const size_t bundles = BundlesAsked("BasePackage");
    EXPECT_GT(bundles, 0);

    TearDownGame();
    EXPECT_FALSE(Scene::Find("GameLauncher") || Scene::Find("Global") || FsmManager::Instance());
    EXPECT_FALSE(Packages::Find("BasePackage") || Packages::Find("FishPackage"));
    Scene::Load("launcher");
    ASSERT_TRUE(Appears("bootLoading") && ReachesLogin());

    // Unlike the restart above, this reload starts from a running game, with no tear-down by the
    // test.
    GameReload::ReloadGame();
    ASSERT_TRUE(Appears("bootLoading"));
    EXPECT_EQ(TextOf("bootInfo/tips"), "正在初始化资源…");
    ASSERT_TRUE(ReachesLogin());

    // The count equals that of the first run, so the second and third runs took the base package
    // from the device. DownloadWebFiles likewise appears once over three runs, while StartGame
    // appears three times.
    EXPECT_EQ(BundlesAsked("BasePackage"), bundles);
    EXPECT_EQ(std::ranges::count(States(), "DownloadWebFiles"), 1);
    EXPECT_EQ(std::ranges::count(States(), "StartGame"), 3);
    EXPECT_EQ(logged.Errors(), Texts{});
}

TEST_F(Launcher, OffersToRetryEachStepThatFails) {
    const auto version = Break("FishPackage", ".version");
    const auto bundles = Break("FishPackage", ".bundle");
    Scene::Load("launcher");

    // The order follows the flow: the manifest step fails first, and only after its retry succeeds
    // does the launcher reach the bundles. Each flag is cleared before the tap, so that the retry
    // finds working files.
    for (const auto& [isBroken, text] :
         {std::pair{version, "ManifestUpdateFailed"}, {bundles, "WebFileDownloadFailed"}}) {
        ASSERT_TRUE(Appears("Frame/Button")) << text;
        EXPECT_EQ(TextOf("Frame/Info"), ResourceWindowHelper::GetLang(text));
        *isBroken = false;
        const Ref<SceneObject> button = Scene::Find("Frame/Button");
        Tap(button);
        // The reference turns false once its object is destroyed, which shows that the tap closed
        // the window.
        EXPECT_FALSE(button);
    }
    EXPECT_TRUE(ReachesLogin());
}

TEST_F(Launcher, StartsAfreshAfterLeavingInTheMiddle) {
    const std::string version = Files::ReadText(remote + "/BasePackage.version");
    StallInLauncher();
    // Tears the game down while the version request is still unanswered. The next run must neither
    // wait for that request nor log an error because of it.
    TearDownGame();

    server.Serve(std::string(kFolder) + "BasePackage.version", version);
    Scene::Load("launcher");
    EXPECT_TRUE(ReachesLogin());
    EXPECT_EQ(logged.Errors(), Texts{});
}

TEST_F(Launcher, DownloadsNothingWithoutRoom) {
    struct FullDevice : SDKInterface {
        int64_t GetDeviceAvailableSpace() override { return 100; }
    };
    FrameworkHost::Instance()->Install(Make<FullDevice>());
    EXPECT_TRUE(StorageSpace::CheckMobileStorageSpaceEnough(99));
    // Free space must exceed the need: with 100 available, 99 fits but 100 does not.
    EXPECT_FALSE(StorageSpace::CheckMobileStorageSpaceEnough(100));

    Scene::Load("launcher");
    ASSERT_TRUE(Appears("Frame/Button"));
    Tap(Scene::Find("Frame/Button"));
    // Even after the tap the player faces the low-space message, and no bundle has been requested.
    EXPECT_EQ(TextOf("Frame/Info"), ResourceWindowHelper::GetLang("LowStorageSpace"));
    EXPECT_EQ(BundlesAsked(), 0);
}

TEST_F(Launcher, LeavesTheTablesContentForTheRulesToFetch) {
    // The login scene fetches the same content. It gets none until this test has measured what is missing.
    const auto fishBundles = Break("FishPackage", ".bundle");
    *fishBundles = false;
    using StatesChange = BootMessage<Define::StatesChange>;
    // StartGame is the last state of the flow, so the launcher's own downloads are over when the
    // bundles start failing. From here on only the content fetched by the login scene and by this
    // test is held back.
    MessageService::AddListener(typeid(StatesChange), [fishBundles](const EventMessage& message) {
        if (static_cast<const StatesChange&>(message).CurrentStates == EResourceStates::StartGame) *fishBundles = true;
    });
    Scene::Load("launcher");
    ASSERT_TRUE(ReachesLogin());
    const int32_t missing = Res::CheckGroups({}, {"game"});
    ASSERT_GT(missing, 0);

    float progress = 0;
    int finished = 0;
    const auto sync = [&] {
        // Counts successful ends only, so a call that finished with false would leave the counter
        // unchanged.
        return Res::SyncGroups([&](float now) { progress = now; }, [&](bool ok) { finished += ok; }, {"game"});
    };
    // The return value is the number of files to fetch, known at once, while the server still
    // refuses them. The replies are healed afterwards, and the sync must then end in success.
    EXPECT_EQ(sync(), missing);
    *fishBundles = false;
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(sync(), 0);
    // With nothing missing, the callback runs inside the call itself; no frame passes between the
    // two checks.
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(RunUntil([&] { return hall->logins == 1; }));
}

TEST_F(Launcher, ShowsProgressInThePlayersLanguageAndTheScreensShape) {
    Global::Get().lang = "EN";
    StallInLauncher();
    const auto bar = [] { return Scene::Find("bootSlider")->GetComponent<Slider>()->GetValue(); };

    // The flow is stalled, so the messages sent here are the only ones that move the window.
    SendStepsChangeMsg(EResourceStates::DownloadWebFiles);
    SendDownloadProgressMsg(2, 1, 1048576, 262144);
    EXPECT_EQ(TextOf("tips"), "Downloading 1 MB");
    EXPECT_EQ(TextOf("progress"), "262144/1048576");
    EXPECT_EQ(bar(), 0.25f);
    // Sizes are rounded up to whole megabytes: one byte above 1048576 already reads as 2 MB.
    SendDownloadProgressMsg(2, 1, 1048577, 0);
    EXPECT_EQ(TextOf("tips"), "Downloading 2 MB");
    SendMergeProgressMsg(0.125f);
    EXPECT_EQ(TextOf("tips"), "Patching files (12.5%)");
    // Totals of zero must give 0.0% and not a division by zero. The bar is left where the merge
    // message put it, at 0.125.
    SendImportProgressMsg(0, 0, 0, 0);
    EXPECT_EQ(TextOf("tips"), "Importing files (0.0%)");
    EXPECT_EQ(bar(), 0.125f);

    // A square screen counts as portrait. The layout is swapped on the canvas event, so the event
    // must follow the resize.
    Screen::Resize(700, 700);
    EventCenter::Trigger(Events::EVT_CANVAS_CHANGE);
    EXPECT_TRUE(Scene::Find("bootLoadingPortrait/bootSlider") && Scene::Find("logoPortrait"));
    EXPECT_FALSE(Scene::Find("bootLoading"));
}

TEST_F(Launcher, KeepsAForcedUpdateInFrontOfThePlayer) {
    // The failing bundles hold the launcher at its retry window, so login cannot take over while
    // the update notice is tested.
    const auto module = Break("BasePackage", ".bundle");
    Scene::Load("launcher");
    ASSERT_TRUE(Appears("Frame/Button"));

    SendFoundNewAppMsg(true, "https://store.invalid/app", "2.0");
    ASSERT_TRUE(Appears("Frame/jump"));
    EXPECT_FALSE(Scene::Find("Frame/close"));
    Tap(Scene::Find("Frame/jump"));
    EXPECT_FALSE(Scene::Find("Frame/jump"));
    // The tap closes the notice at once, but a forced one must be back within 0.6 seconds.
    RunSeconds(0.6);
    EXPECT_TRUE(Scene::Find("Frame/jump"));
}

}  // namespace
}  // namespace Testing
