/*
 * Exercises the parts around the launcher: consent to terms, language choice, the cached
 * background and the two kinds of web request. Each test sets up replies on the fixture's local
 * server or builds a small scene by hand, drives the component and then checks what the player
 * sees, what is stored or what reached the server. Replies can be replaced within a test, which is
 * how a second attempt gets a different answer from the first.
 */
#include "fishing/shell/boot/boot_background.h"
#include "fishing/shell/boot/privacy_view.h"
#include "fishing/shell/boot/select_language.h"
#include "fishing/shell/boot/web_requests.h"
#include "fishing/shell/global.h"
#include "launch_test.h"
#include "platform/storage/settings.h"

namespace Testing {
namespace {

using namespace Fish;
using namespace Platform;

using Launch = LaunchTest;

TEST_F(Launch, AsksForConsentOnlyToTermsThatAreNew) {
    // The server offers version 7 in each case. A stored "7" goes straight to the game, "6" shows
    // the changed terms and no stored version shows the first-time text. With status 500 even a
    // stored "7" leads to the first-time text.
    const struct {
        const char* stored;
        int status;
        const char* shown;
    } cases[] = {{"7", 200, "game"}, {"6", 200, "changed"}, {"", 200, "first"}, {"7", 500, "first"}};
    for (const auto& [stored, status, shown] : cases) {
        SCOPED_TRACE(shown);
        server.On("/agreement/nv/byVersion.json",
                  HttpServer::Reply{status, R"({"version": "7", "policy_url": "http://terms/7"})"});
        Settings::SetString("privacy_version", stored);
        const auto view = SceneObject::Create("view")->AddComponent<PrivacyView>();
        view->privacyTips = SceneObject::Create("tips", view->Node());
        view->privacyContentNew = SceneObject::Create("first", view->privacyTips);
        view->privacyContextUpdate = SceneObject::Create("changed", view->privacyTips);
        view->gameLauncher = SceneObject::Create("game");
        view->gameLauncher->SetActive(false);
        // Both texts were created active, so switching off their root is what hides them until
        // CheckPrivacy chooses one.
        view->Node()->SetActive(false);

        view->CheckPrivacy();
        ASSERT_TRUE(Appears(shown));
        for (const std::string_view name : {"game", "changed", "first"}) EXPECT_EQ(!!Scene::Find(name), name == shown);
        view->OnAgreePrivacy();
        EXPECT_EQ(Settings::GetString("privacy_version"), "7");
        EXPECT_EQ(Global::Get().privacyUrl, "http://terms/7");
        // The launcher object is a root of its own and would still be found as "game" in the next
        // round. The texts are not destroyed here: agreeing has to take them out of sight, or the
        // next round's search would find them.
        DestroyNow(view->gameLauncher);
    }
}

TEST_F(Launch, ChangesTheLanguageOnlyWhenThePickIsConfirmed) {
    Global::Get().lang = "TW";
    const auto panel = SceneObject::Create("panel")->AddComponent<SelectLanguage>();
    panel->TagGroup = panel->Node()->AddComponent<VelKit::UITagGroup>();
    for (const char* name : {"CN", "TW", "EN"}) {
        const Ref<SceneObject> tag = SceneObject::Create("tag", panel->Node());
        tag->AddComponent<Button>();
        // Toggles and titles are matched by position, so both lists must keep the order CN, TW,
        // EN; index 2 below means EN.
        panel->TagGroup->Toggles.push_back(tag->AddComponent<VelKit::UITag>());
        panel->Img_title.push_back(SceneObject::Create(name, panel->Node())->AddComponent<Image>());
        panel->Img_title.back()->Node()->SetActive(false);
    }
    RunFrames();
    EXPECT_TRUE(Scene::Find("TW") && !Scene::Find("CN"));

    // The toggle only marks the pick. The global language and the stored setting change together
    // in OnBtnChoose.
    panel->TagGroup->OnTriggerToggle(2);
    EXPECT_EQ(Global::Get().lang, "TW");
    panel->OnBtnChoose();
    EXPECT_EQ(Global::Get().lang, "EN");
    EXPECT_EQ(Settings::GetString("lang"), "EN");
}

TEST_F(Launch, FetchesTheBackgroundWhenItsCopyIsStaleOrDamaged) {
    // The width tells one published picture from another, so a test can see whether the cached
    // copy or the server's was loaded.
    const auto publish = [&](int width, const std::string& modified) {
        const Bytes jpeg = Make<PixelTexture>(width, 8)->EncodeJpeg();
        server.On("/boot_bg.jpg",
                  HttpServer::Reply{.body = std::string(AsChars(jpeg)), .headers = {{"Last-Modified", modified}}});
    };
    const auto refreshedWidth = [] {
        RoutineGroup routines;
        const RoutineHandle refresh = routines.Start(BootBackground::DownloadBackground());
        EXPECT_TRUE(RunUntil([&] { return !refresh.IsRunning(); }));
        BootBackground::LoadBackground();
        return BootBackground::BackageGround()->Width();
    };

    publish(16, "Monday");
    EXPECT_EQ(refreshedWidth(), 16);
    // The picture differs but its Last-Modified does not, so the copy of width 16 is kept.
    publish(24, "Monday");
    EXPECT_EQ(refreshedWidth(), 16);

    Files::WriteText(BootBackground::GetCacheBackgroundFilePath(), "junk");
    // Loading the junk comes before the next refresh, which then fetches again although the date
    // is still Monday.
    BootBackground::LoadBackground();
    EXPECT_EQ(refreshedWidth(), 24);
    publish(32, "Tuesday");
    EXPECT_EQ(refreshedWidth(), 32);
}

TEST_F(Launch, SendsAWebRequestOnceUntilItIsDisposedOf) {
    server.Serve("/echo", "hello");
    const auto request = Make<WebPostRequest>(server.Url("/echo?token=secret"));
    EXPECT_THROW(request->SendRequest("", 5), ArgumentError);
    // The first body wins: "again" is ignored while this request is pending, so the server sees a
    // single "a+b", the form-encoded "a b". Dispose is what makes the object ready to send again.
    request->SendRequest("a b", 5);
    request->SendRequest("again", 5);
    EXPECT_EQ(request->GetResponse(), std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->GetResponse(), "hello");
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].body, "a+b");

    server.On("/echo", HttpServer::Reply{.status = 403});
    request->Dispose();
    request->SendRequest("again", 5);
    ASSERT_TRUE(RunUntil([&] { return request->HasError(); }));
    EXPECT_EQ(request->HTTPCode(), 403);
    // The message gives the URL without its query, which keeps the token out of logs.
    EXPECT_TRUE(request->GetError().starts_with("URL : " + server.Url("/echo") + " Error : "));
}

TEST_F(Launch, LeavesNoPartOfAnAbortedFile) {
    const std::string folder = data.root / "downloads";
    // Half of the 1000 bytes arrive and the connection then stays open, so the download stalls at
    // 50 percent instead of failing.
    server.On("/file", HttpServer::Reply{.body = std::string(1000, 'x'), .cutAfter = 500, .hangs = true});
    const auto request = Make<WebFileRequest>(server.Url("/file"));
    request->SendRequest(folder + "/file", 20);
    ASSERT_TRUE(RunUntil([&] { return request->DownloadedBytes() == 500 && Files::FolderExists(folder); }));
    EXPECT_EQ(request->DownloadProgress(), 50);

    server.Serve("/file", "whole");
    request->Dispose();
    request->SendRequest(folder + "/file", 20);
    // A partial file left by the first attempt would make the folder hold two files, and this wait
    // would never succeed.
    ASSERT_TRUE(RunUntil([&] { return request->IsDone() && Files::List(folder).size() == 1; }));
    EXPECT_EQ(Files::ReadText(folder + "/file"), "whole");
}

}  // namespace
}  // namespace Testing
