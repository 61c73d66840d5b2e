/*
 * Tests how the app fetches, checks, stores and clears files, against the local server of
 * BootTest. FileDownloads drives DownZip and the script-facing helpers, Pictures drives the
 * texture downloader, and the last test needs no app at all. Most tests prepare a reply and files
 * on disk, run frames until an outcome arrives, and then compare the folders or count the
 * requests.
 */
#include "boot/boot_fixture.h"
#include "boot/download/down_load_util_new.h"
#include "boot/download/down_zip.h"
#include "boot/download/file_utils.h"
#include "boot/plugins/cdn_down_manager.h"
#include "boot/update/res_controller.h"
#include "framework/core/util.h"
#include "platform/core/text.h"

namespace Testing {
namespace {

using namespace Halmora;
using namespace Platform;
using namespace VelKit;

using Halmora::Downloader::DownloadUnit;
using Halmora::Downloader::DownZip;

class FileDownloads : public BootTest {
protected:
    static bool Fetch(const DownloadUnit& unit) {
        // Empty means that the download has not ended, which is different from one that ended in
        // failure. Running out of time fails the test and counts as false.
        std::optional<bool> outcome;
        DownZip::Sync(unit, {}, [&](const std::string&, bool succeeded) { outcome = succeeded; });
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 10));
        return outcome.value_or(false);
    }

    // The default "Node" is not a digest; a test that wants the content checked passes its own.
    DownloadUnit Unit(const std::string& path, std::string type = "res", std::string md5 = "Node") const {
        return {server.Url(path), target, std::move(type), std::move(md5)};
    }

    const std::string target = data.writable + "/target";
};

TEST_F(FileDownloads, ResumeOnlyOnAMatchingRange) {
    struct Case {
        const char* left;
        HttpServer::Reply reply;
        const char* expected;
    };
    // Capitals were on disk and small letters come from the server, so the result shows where each
    // byte came from. With "ABC" left and the range honoured, only "def" is added. A reply that
    // ignores the range replaces everything, and so does one for 8 leftover bytes, more than the 6
    // there are. A reply cut after 2 bytes must still end complete, and an empty body is a
    // success.
    const Case cases[] = {
        {"ABC", {.body = "abcdef"}, "ABCdef"},
        {"ABC", {.body = "abcdef", .honoursRange = false}, "abcdef"},
        {"ABCDEFGH", {.body = "abcdef"}, "abcdef"},
        {"", {.body = "abcdef", .cutAfter = 2}, "abcdef"},
        {"", {.body = ""}, ""},
    };
    for (const auto& [left, reply, expected] : cases) {
        SCOPED_TRACE(std::string(left) + " to " + expected);
        // The leftover is found by name: "file.temp" belongs to any address that ends in "/file".
        Files::WriteText(Util::DownTempPath() + "/file.temp", left);
        server.On("/file", reply);
        ASSERT_TRUE(Fetch(Unit("/file")));
        EXPECT_EQ(Files::ReadText(target + "/file"), expected);
    }
}

TEST_F(FileDownloads, GoOnAfterARangeThatEndsEarly) {
    Files::WriteText(Util::DownTempPath() + "/file.temp", "ab");
    server.On("/file", [sent = std::make_shared<int>()](const HttpServer::Request&) {
        // The handler ignores the asked range and counts for itself. With "ab" on disk the first
        // reply starts at 2 and brings "cd", the second starts at 4 and brings "ef". The shared
        // pointer keeps one count even if the handler is copied.
        const int start = *sent += 2;
        return HttpServer::Reply{.status = 206,
                                 .body = std::string("abcdef").substr(start, 2),
                                 .headers = {{"Content-Range", fmt::format("bytes {}-{}/6", start, start + 1)}}};
    });
    ASSERT_TRUE(Fetch(Unit("/file")));
    EXPECT_EQ(Files::ReadText(target + "/file"), "abcdef");
}

TEST_F(FileDownloads, ThatCannotSucceedEndAndLeaveNothing) {
    // The server answers every path, so the first three addresses fail for want of a file name and
    // not for want of a reply.
    server.Serve("/*", "abc");
    // Ranges are ignored and the body is cut after 2 bytes, so a new attempt gets no further than
    // the last.
    server.On("/cut", {.body = "abcdef", .honoursRange = false, .cutAfter = 2});
    for (const DownloadUnit& unit :
         {Unit("/"), Unit("/."), Unit("/a/.."), Unit("/digest", "ab", "0123"), Unit("/cut"), Unit("/archive", "zip")}) {
        EXPECT_FALSE(Fetch(unit)) << unit.downUrl;
    }
    EXPECT_FALSE(Files::Exists(Util::DownTempPath() + "/archive"));
    EXPECT_FALSE(Files::Exists(target + "/digest"));
    // This is the MD5 digest of "abc". The same address now succeeds, so it was the digest that
    // failed it above.
    EXPECT_TRUE(Fetch(Unit("/digest", "ab", "900150983cd24fb0d6963f7d28e17f72")));
}

TEST_F(FileDownloads, ExtractAnArchiveAndDeleteIt) {
    // One stored entry, "d/a", that holds "abc".
    const Bytes archive = FromHex(
        "504b030414000000000000002100c2412435030000000300000003000000642f61616263504b0102140314000000000000002100c241"
        "24350300000003000000030000000000000000000000800100000000642f61504b0506000000000100010031000000240000000000");
    server.Serve("/pack.zip", std::string(AsChars(archive)));
    ASSERT_TRUE(Fetch(Unit("/pack.zip", "zip")));
    // The folder inside the archive is kept below the target.
    EXPECT_EQ(Files::ReadText(target + "/d/a"), "abc");
    EXPECT_TRUE(Files::List(Util::DownTempPath()).empty());
}

TEST_F(FileDownloads, OfOneNameTakeTurns) {
    // Both addresses end in "file" and so share one temporary file. This one stalls after 3 bytes
    // and holds its turn.
    server.On("/slow/file", {.body = "abcdef", .cutAfter = 3, .hangs = true});
    server.Serve("/quick/file", "abcdef");
    bool slowHasEnded = false;
    bool quickSucceeded = false;
    const auto slow = DownZip::Sync(Unit("/slow/file"), {}, [&](const std::string&, bool) { slowHasEnded = true; });
    DownZip::Sync(Unit("/quick/file"), {}, [&](const std::string&, bool succeeded) { quickSucceeded = succeeded; });

    // The wait is expected to run out: the second request must not even reach the server while the
    // first is under way.
    EXPECT_FALSE(RunUntil([&] { return RequestsFor("/quick") > 0; }, 0.3));
    // Destroying the first download frees the turn, and its callback must never run.
    DestroyNow(slow->Node());
    EXPECT_TRUE(RunUntil([&] { return quickSucceeded; }));
    EXPECT_EQ(Files::ReadText(target + "/file"), "abcdef");
    EXPECT_FALSE(slowHasEnded);
}

TEST_F(FileDownloads, ForScriptsRunOnceAndCanBeClearedAway) {
    LaunchIntoHall();
    const std::string url = server.Url("/banner.png");
    server.Serve("/banner.png", "banner");
    // Each ask returns false while the file is not there yet, and the three together must cause a
    // single request.
    for (int ask = 0; ask < 3; ++ask) EXPECT_FALSE(Util::DownloadRes(url));
    ASSERT_TRUE(RunUntil([] { return Contains(TakeCalls(), R"("isSuccess":true)"); }));
    EXPECT_TRUE(Util::DownloadRes(url));
    EXPECT_EQ(RequestsFor("banner"), 1);

    Files::WriteText(Util::CDNDownPath() + "folder/file", "");
    Util::ClearUnusedCacheFiles();
    // Straight after the call the folder must still stand; two frames later nothing may be left at
    // any depth.
    EXPECT_TRUE(Files::FolderExists(Util::CDNDownPath() + "folder")) << "one entry a frame";
    RunFrames(2);
    EXPECT_TRUE(Files::List(Util::CDNDownPath(), "*", Files::Depth::All).empty());
}

class Pictures : public BootTest {
protected:
    Pictures() { server.Serve("/head/*", std::string(AsChars(EncodePng(Picture(5, 3))))); }

    void Ask(const std::string& path) {
        DownLoadUtilNew::Instance()->DownloadTexture(
            server.Url(path), [this](const Ref<Texture>& texture, const std::string&) { arrived.push_back(texture); });
    }

    /// Steps the downloader once a frame, and checks that no step delivers two different pictures.
    bool Pump(const std::function<bool()>& until) {
        return RunUntil([&] {
            const size_t before = arrived.size();
            DownLoadUtilNew::Instance()->Update();
            // One step may answer several asks for the same picture, so the first and the last
            // texture of the step must be equal.
            if (arrived.size() > before) EXPECT_EQ(arrived[before], arrived.back());
            return until();
        });
    }

    // Dropping the single instance also drops the pictures it holds in memory, while the files on
    // disk stay for the next one.
    void Restart() {
        arrived.clear();
        DownLoadUtilNew::DestorySingle();
    }

    std::vector<Ref<Texture>> arrived;
};

TEST_F(Pictures, AreFetchedOnceAndDecodedOneInAFrame) {
    for (int run = 0; run < 2; ++run) {
        Restart();
        // The 200 asks name 100 pictures, each twice. The first run fetches them; the second
        // starts with a new instance and must take them from disk, so the count of requests stays
        // at 100.
        for (int ask = 0; ask < 200; ++ask) Ask("/head/" + ToText(ask % 100));
        ASSERT_TRUE(Pump([&] { return arrived.size() == 200; }));
        EXPECT_EQ(arrived.back()->Size(), Vec2(5, 3));
    }
    // No step is pumped here, so the picture has to arrive within the call itself.
    Ask("/head/7");
    EXPECT_EQ(arrived.size(), 201) << "from memory, at once";
    EXPECT_EQ(RequestsFor("/head/"), 100);
}

TEST_F(Pictures, ThatDoNotDecodeAreNeitherDeliveredNorKept) {
    DownLoadUtilNew::Instance()->Init();
    const std::string cache = DownLoadUtilNew::Instance()->DownPath();
    server.Serve("/page", "<html>");
    Ask("/page");
    ASSERT_TRUE(Pump([&] { return logged.Errors().size() == 1; }));
    EXPECT_TRUE(Files::List(cache).empty());

    Ask("/head/1");
    ASSERT_TRUE(Pump([&] { return !arrived.empty(); }));
    // The page was not kept, so the one file in the cache is the picture. After Restart the ask
    // has to read this damaged file, which must log a second error and deliver nothing.
    Files::WriteText(At(Files::List(cache), 0), "damaged");
    Restart();
    Ask("/head/1");
    ASSERT_TRUE(Pump([&] { return logged.Errors().size() == 2; }));
    EXPECT_TRUE(arrived.empty());

    // That this ask succeeds shows that the damaged file no longer stands in the way.
    Ask("/head/1");
    EXPECT_TRUE(Pump([&] { return arrived.size() == 1; }));
}

TEST_F(FileDownloads, ArchivesPassOnlyWithTheirListedDigest) {
    const std::string folder = data.writable + "/MJ_Android/assetbundles/";
    Files::WriteText(folder + "check.json",
                     R"({"good": "900150983cd24fb0d6963f7d28e17f72", "bad": "00", "gone": "00"})");
    // All three files hold "abc", whose MD5 digest is listed for "good" alone. "bad" is listed
    // with another digest, "gone" is listed without a file, and "unlisted" is a file without an
    // entry.
    for (const char* name : {"good", "bad", "unlisted"}) Files::WriteText(folder + name, "abc");
    ResController::InitABMd5Config();
    EXPECT_TRUE(ResController::checkFile("good"));
    for (const char* name : {"bad", "gone", "unlisted"}) EXPECT_FALSE(ResController::checkFile(name)) << name;
}

TEST(FileHelpers, CopyDeleteAndReadAsTheySay) {
    const TempDir root;
    // The version is wrapped in a blank line, spaces, a carriage return and a further line, and
    // only "6.2" may come back.
    root.Write("from/sub/version", "\n  6.2 \r\nnext");
    root.Write("from/a.zip", "new");
    root.Write("to/a.zip", "old");
    root.Write("to/b.ZIP", "kept");

    FileUtils::CopyDir(root / "from", root / "to");
    EXPECT_EQ(FileUtils::ReadStringFromFile(root / "to/a.zip"), "new");
    EXPECT_EQ(FileUtils::ReadVersionData(root / "to/sub/version"), "6.2");
    FileUtils::DelFiles(root / "to", ".zip");
    // The extension is matched by case, so "b.ZIP" survives the deletion of ".zip". The file in
    // "sub" is not listed, as only the top folder counts.
    EXPECT_EQ(FileUtils::GetTopDirFiles(root / "to", "*"), std::vector{root / "to/b.ZIP"});
}

}  // namespace
}  // namespace Testing
