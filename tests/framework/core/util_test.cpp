/*
 * Covers the general helpers: message keys, number conversion, the functions offered to Lua
 * scripts, file lookup, tree and string extensions, and the download cache. Tests that touch files
 * work in a temporary data folder, and settings the helpers ask of their host are supplied as
 * functions in FrameworkPorts. Downloads run against a local HTTP server and finish while frames
 * are run, so that test waits for a visible result before it goes on.
 */
#include "framework/core/util.h"

#include <gmock/gmock.h>

#include "framework/core/extensions.h"
#include "framework/core/request_utils.h"
#include "framework/ports.h"
#include "platform/script/lua_state.h"
#include "platform/storage/files.h"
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
    // This is 2^53 + 1, which a double cannot hold, so the conversion must not pass through
    // floating point.
    EXPECT_EQ(Util::Long(int64_t{9007199254740993}), 9007199254740993);
    // Float keeps two decimals, and 0.125 lies exactly between 0.12 and 0.13; the tie goes to the
    // even digit.
    EXPECT_EQ(Util::Float("0.125"), 0.12f);
    EXPECT_THROW(Util::Float("many"), FormatError);
    // 3e9 is above the largest 32-bit value, 2147483647, and must throw rather than wrap round.
    EXPECT_THROW(Util::Int(3e9), OverflowError);
}

TEST(Util, AnswersScriptsWithDigestsTextsAndFixedValues) {
    const Testing::TempData data;
    std::string version;
    // Captures the variable by reference, so assigning to it later changes what the next run of
    // the script sees.
    FrameworkPorts::Get().config.udVersion = [&] { return version; };
    const std::string editor = data.writable + "/editor.json";
    Files::WriteText(editor, R"({"a": 5})");
    const auto lua = Make<LuaState>();
    lua->SetGlobal("editor", editor);
    // Runs one script that turns every result into text and joins them with spaces. The extra
    // parentheses around select cut its results down to one value, and counting with '#' keeps nil
    // results, which a plain table would lose. The pcall catches the failure for a missing file so
    // that its message can be checked.
    const auto answers = [&] {
        return lua
            ->DoString(R"(
            local function all(...)
                local out = {}
                for i = 1, select('#', ...) do out[i] = tostring((select(i, ...))) end
                return table.concat(out, ' ')
            end
            local failed, failure = pcall(Util.md5file, editor .. '.missing')
            return all(Util.md5(''), Util.GetMD5WithString('a'), Util.ReplaceSpace('a b') == 'a\194\160b',
                       Util.ReadjsonEditor(editor, 'a'), Util.ReadjsonEditor(editor, 'b'),
                       Util.ReadjsonEditor(editor .. '.missing', 'a'), Util.GetPrefsUpdateVersion(),
                       Util.Float(1.25), Util.GetModelExists('playMV'), Util.GetModelExists('MV'), Util.IsRec(),
                       Util.JudgmentModel(), Util.GetPlatform(), failure:match('md5file%(%) fail, error:') ~= nil))")
            .at(0)
            .ToString();
    };

    EXPECT_EQ(answers(),
              "d41d8cd98f00b204e9800998ecf8427e 0cc175b9c0f1b6a831c399e269772661 true 5 nil nil nil 1.25 true false "
              "false 0 android true");
    version = R"({"version": "1.2.3"})";
    EXPECT_THAT(answers(), testing::HasSubstr(" nil nil 1.2.3 1.25 "));
}

TEST(Util, PrefersTheDownloadedCopyOfABundleFile) {
    const Testing::TempData data;
    FrameworkPorts::Get().config.osDir = [] { return "MJ_Android"; };
    // Nothing has been saved yet, so the address points into the application package.
    EXPECT_EQ(Util::GetBundleFile("a.ab"), "jar:file://" + Folders::ReadOnly() + "!/assets/MJ_Android/a.ab");

    // SaveFile ends the text with a line break. Once this copy exists in the writable folder, the
    // same lookup leads to it instead of the package.
    Util::SaveFile(data.writable + "/MJ_Android/a.ab", "line");
    EXPECT_EQ(Util::GetFileText(Util::GetBundleFile("a.ab")), "line\n");
}

TEST(Extensions, SearchLevelByLevelAndCutWholeCharacters) {
    const auto root = SceneObject::Create("coin");
    SceneObject::Create("coin", SceneObject::Create("b", SceneObject::Create("a", root)));
    SceneObject::Create("coin", SceneObject::Create("c", root));
    // The "coin" under a and b comes first in the tree but lies three levels down; the one under c
    // lies two levels down and wins. The root bears the name as well and is not taken for a match.
    EXPECT_EQ(TransformExtension::BFSearch(root, "coin")->Path(), "coin/c/coin");
    // Each of these characters takes three bytes in UTF-8, so cutting a single byte would leave a
    // broken one.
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
    // Two logged errors mean that both requests have ended, so the check for a missing file below
    // is not merely too early.
    ASSERT_TRUE(Testing::RunUntil([&] { return logged.Infos().size() == 2; }));
    EXPECT_THAT(logged.Infos(), testing::Each(testing::StartsWith("webRequest Error:")));
    EXPECT_FALSE(requests->isDownFileExit("a.json"));

    server.Serve("/a", "old ");
    requests->DownloadJsonFile(server.Url("/a"), "a.json");
    ASSERT_TRUE(Testing::RunUntil([&] { return requests->isDownFileExit("a.json"); }));

    server.Serve("/a", "new ");
    // The server now answers "new ", yet this call gets "old " from the stored file. The next one,
    // with true as its last argument, fetches from the server, and its answer does not replace the
    // stored file.
    requests->DownloadJsonFile(server.Url("/a"), "a.json", note);
    requests->DownloadJsonFile(server.Url("/a"), "a.json", note, true);
    ASSERT_TRUE(Testing::RunUntil([&] { return answers == "old new "; }));
    EXPECT_EQ(requests->GetConfigStr("a.json"), "old ");
    // A name that climbs out of the folder is refused by the call itself, before any frame runs.
    EXPECT_THROW(requests->DownloadJsonFile(server.Url("/a"), "../../settings.json"), ArgumentError);
}
