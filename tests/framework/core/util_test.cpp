#include "framework/core/util.h"

#include <gmock/gmock.h>

#include "framework/core/extensions.h"
#include "framework/core/request_utils.h"
#include "framework/ports.h"
#include "platform/storage/folders.h"
#include "support/frames.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/temp_dir.h"

using namespace Platform;
using namespace VelKit;

TEST(Util, MakesTheDispatchKeyOfAMessage) {
    EXPECT_EQ(Util::GetCmdAction(ParseJson(R"({"cmd": "game", "result": {"action": "sign_up"}})")), "game_sign_up");
    EXPECT_EQ(Util::GetCmdAction(ParseJson(R"({"cmd": "game", "result": {}})")), "game");
    EXPECT_EQ(Util::GetCmdAction(ParseJson(R"({"cmd": "game"})")), "game");
    EXPECT_THROW(Util::GetCmdAction(ParseJson("{}")), KeyError);
}

TEST(Util, ConvertsWithTiesToEven) {
    EXPECT_EQ(Util::Int(2.5), 2);
    EXPECT_EQ(Util::Int(3.5), 4);
    EXPECT_EQ(Util::Long(int64_t{9007199254740993}), 9007199254740993);
    EXPECT_EQ(Util::Float("0.125"), 0.12f);
    EXPECT_THROW(Util::Float("many"), FormatError);
    EXPECT_THROW(Util::Int(3e9), OverflowError);
}

TEST(Util, PrefersTheDownloadedCopyOfABundleFile) {
    const Testing::TempData data;
    FrameworkPorts::Get().config.osDir = [] { return "MJ_Android"; };
    EXPECT_EQ(Util::GetBundleFile("a.ab"), "jar:file://" + Folders::ReadOnly() + "!/assets/MJ_Android/a.ab");

    Util::SaveFile(data.writable + "/MJ_Android/a.ab", "line");
    EXPECT_EQ(Util::GetFileText(Util::GetBundleFile("a.ab")), "line\n");
}

TEST(Extensions, SearchLevelByLevelAndCutWholeCharacters) {
    const auto root = SceneObject::Create("coin");
    SceneObject::Create("coin", SceneObject::Create("b", SceneObject::Create("a", root)));
    SceneObject::Create("coin", SceneObject::Create("c", root));
    EXPECT_EQ(TransformExtension::BFSearch(root, "coin")->Path(), "coin/c/coin");
    EXPECT_EQ(StringExtension::RemoveLastChar("金币"), "金");
}

TEST(RequestUtils, CachesAFileOnlyWithoutACallbackAndNeverAnErrorPage) {
    const Testing::TempData data;
    const Testing::Logged logged;
    Testing::HttpServer server;
    const auto requests = RequestUtils::Instance();
    std::string answers;
    const auto note = [&](const std::string& text) { answers += text; };

    server.On("/a", {.status = 404, .body = "error page"});
    requests->DownloadJsonFile(server.Url("/a"), "a.json", note);
    requests->DownloadJsonFile(server.Url("/a"), "a.json");
    ASSERT_TRUE(Testing::RunUntil([&] { return logged.Infos().size() == 2; }));
    EXPECT_THAT(logged.Infos(), testing::Each(testing::StartsWith("webRequest Error:")));
    EXPECT_FALSE(requests->isDownFileExit("a.json"));

    server.Serve("/a", "old ");
    requests->DownloadJsonFile(server.Url("/a"), "a.json");
    ASSERT_TRUE(Testing::RunUntil([&] { return requests->isDownFileExit("a.json"); }));

    server.Serve("/a", "new ");
    requests->DownloadJsonFile(server.Url("/a"), "a.json", note);
    requests->DownloadJsonFile(server.Url("/a"), "a.json", note, true);
    ASSERT_TRUE(Testing::RunUntil([&] { return answers == "old new "; }));
    EXPECT_EQ(requests->GetConfigStr("a.json"), "old ");
    EXPECT_THROW(requests->DownloadJsonFile(server.Url("/a"), "../../settings.json"), ArgumentError);
}
