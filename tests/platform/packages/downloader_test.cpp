/*
 * Downloads bundles from a local server that can damage, cut, refuse or withhold its replies. The
 * fixture starts a package before each test, and a test sets the server's answer, runs a
 * downloader and then looks at three things: what the callbacks heard, which requests arrived, and
 * whether the asset can be read. The request list shows which address was asked and from which
 * byte, which is how resuming is told from starting over.
 */
#include "platform/packages/served_package.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PackageDownload : public ServedPackage {
protected:
    void SetUp() override { Start(); }

    Ref<Downloader> Big(int retries) const {
        return package->CreateBundleDownloader({"Extra/big"}, {.retries = retries});
    }

    // Both are set while the fixture is constructed, before SetUp, so they may rely only on what
    // the base class has already prepared. The name must come first, since the bytes are looked up
    // by it.
    const std::string file = FileOf("Extra");
    const std::string bytes = RemoteBytes(file);
};

TEST_F(PackageDownload, CoversOnlyWhatIsMissingAndKnowsItsTotalsAtOnce) {
    // The unknown tag adds nothing and is no error. Both downloaders cover the Base bundle, and
    // combining them must count it once.
    const auto downloader = package->CreateTagDownloader({"base", "unknown"});
    downloader->Combine(package->CreateBundleDownloader({"Base/more.txt", "Lua"}));
    // The contents are "hello" and "more" in one bundle and "print(1)" in the other, which makes
    // 41 + 40 = 81 bytes.
    const int64_t total = (32 + 5 + 4) + (32 + 8);
    EXPECT_EQ(downloader->TotalCount(), 2);
    EXPECT_EQ(downloader->TotalBytes(), total);

    std::vector<int64_t> last;
    std::vector<bool> finishes;
    downloader->onProgress = [&](int count, int done, int64_t size, int64_t received) {
        last = {count, done, size, received};
    };
    downloader->onFinish = [&](bool succeeded) { finishes.push_back(succeeded); };
    ASSERT_TRUE(Downloads(downloader));
    EXPECT_THAT(last, ElementsAre(2, 2, total, total));
    EXPECT_THAT(finishes, ElementsAre(true));

    EXPECT_FALSE(package->NeedsDownload("Base/hello"));
    EXPECT_TRUE(package->NeedsDownload("Extra/big"));
    EXPECT_EQ(package->CreateDownloader()->TotalBytes(), 32 + std::ssize(big));
    // With nothing left to fetch, a download still succeeds.
    EXPECT_TRUE(Downloads(package->CreateTagDownloader({"base"})));
}

TEST_F(PackageDownload, KeepsNoBadBytesAndCanBeginAgain) {
    // The flipped byte leaves the length right, so only the digest can reveal it.
    const std::pair<HttpServer::Reply, std::string> faults[] = {{{.body = WithFlippedByte(bytes, 1000)}, "digest"},
                                                                {{.body = bytes + "x"}, "longer"},
                                                                {{.body = bytes.substr(0, 500)}, "shorter"},
                                                                {{.status = 404}, "404"}};
    const auto downloader = Big(0);
    std::vector<std::string> told;
    // An error replaces the list and a finish appends to it. Three entries therefore mean that the
    // error came first and one finish followed.
    downloader->onError = [&](const std::string& name, const std::string& error) { told = {name, error}; };
    downloader->onFinish = [&](bool succeeded) { told.push_back(succeeded ? "done" : "failed"); };
    for (const auto& [reply, reason] : faults) {
        Answer(file, reply);
        EXPECT_FALSE(Downloads(downloader));
        EXPECT_THAT(told, ElementsAre(file, HasSubstr(reason), "failed"));
        EXPECT_THAT(TextAt("Extra/big"), HasSubstr("has not been downloaded"));
    }
    Answer(file, {.body = bytes});
    EXPECT_TRUE(Downloads(downloader));
    EXPECT_EQ(told.back(), "done");
    EXPECT_TRUE(TextAt("Extra/big") == big);
}

TEST_F(PackageDownload, AlternatesAddressesAndGoesOnFromACut) {
    server.On("/main/" + file, {.body = bytes, .cutAfter = 100'000});
    server.On("/fallback/" + file, {.status = 503});
    // One retry means two attempts, and the second goes to the other address and asks only for
    // what is still lacking.
    EXPECT_FALSE(Downloads(Big(1)));
    EXPECT_THAT(RequestsOf(file), ElementsAre("main", "fallback bytes=100000-"));

    server.On("/main/" + file, {.status = 503});
    // The counter is atomic and shared because replies may be made on another thread and from a
    // copy of this function.
    server.On("/fallback/" + file, [&, asked = std::make_shared<std::atomic<int>>()](const auto&) {
        return HttpServer::Reply{.status = ++*asked < 2 ? 503 : 200, .body = bytes};
    });
    // The largest int, so that working out attempts as retries + 1 would overflow.
    EXPECT_TRUE(Downloads(Big(2147483647)));
    // Two requests came before. Now main and fallback both refuse, main refuses again and fallback
    // delivers, which makes six. The 100'000 bytes kept from the earlier downloader still count.
    EXPECT_EQ(RequestsOf(file).size(), 6u);
    EXPECT_EQ(RequestsOf(file).back(), "fallback bytes=100000-");
    EXPECT_TRUE(TextAt("Extra/big") == big);
}

TEST_F(PackageDownload, GivesAFileItsTimeLimitOnceForAllItsAttempts) {
    Answer(file, {.hangs = true});
    std::vector<std::string> told;
    const auto downloader = package->CreateBundleDownloader({"Extra/big"}, {.retries = 3, .timeLimit = 0.5f});
    downloader->onError = [&](const std::string& name, const std::string&) { told.push_back(name); };
    EXPECT_FALSE(Downloads(downloader));
    EXPECT_THAT(told, ElementsAre(file));
    // The half second runs out during the first attempt, so none of the three retries is made.
    EXPECT_THAT(RequestsOf(file), ElementsAre("main"));
}

TEST_F(PackageDownload, StartsOverWhenItCannotGoOn) {
    // In the first case the server ignores the range and sends the file from its start, so the
    // bytes must not be appended. In the second the kept part is itself wrong, since byte 50 lies
    // before the cut, and only the digest of the whole shows it.
    const std::pair<std::string, HttpServer::Reply> cases[] = {
        {bytes, {.body = bytes, .honoursRange = false}},
        {WithFlippedByte(bytes, 50), {.body = bytes}},
    };
    for (const auto& [beforeTheCut, afterIt] : cases) {
        package->ClearAllCacheFilesAsync();
        Answer(file, {.body = beforeTheCut, .cutAfter = 100'000});
        ASSERT_FALSE(Downloads(Big(0)));
        Answer(file, afterIt);
        // The second case uses up one attempt on finishing the bad part, and needs the retry to
        // fetch everything anew.
        EXPECT_TRUE(Downloads(Big(1)));
        EXPECT_TRUE(TextAt("Extra/big") == big);
    }
}

TEST_F(PackageDownload, PausesResumesAndCancelsInMidFile) {
    const auto downloader = Big(0);
    downloader->onFinish = [](bool) { ADD_FAILURE() << "A cancelled download does not finish"; };
    // Sending 1000 bytes and then hanging holds the download in mid-file, so that the cancel
    // cannot come too late.
    Answer(file, {.body = bytes, .cutAfter = 1000, .hangs = true});
    downloader->Begin();
    ASSERT_TRUE(RunPostedUntil([&] { return downloader->CurrentBytes() == 1000; }));
    downloader->Cancel();
    EXPECT_FALSE(Completes(downloader));

    downloader->onFinish = nullptr;
    downloader->Begin();
    ASSERT_TRUE(RunPostedUntil([&] { return RequestsOf(file).size() == 2; }));
    downloader->Pause();
    Answer(file, {.body = bytes});
    // A whole request to the same server gives the paused download time in which it would have
    // finished had it gone on.
    ASSERT_TRUE(Completes(package->RequestVersionAsync()));
    EXPECT_FALSE(downloader->IsDone());
    downloader->Resume();
    EXPECT_TRUE(Completes(downloader));
    // The last offset is left open, because the second request may have brought more bytes before
    // the pause.
    EXPECT_THAT(RequestsOf(file), ElementsAre("main", "main bytes=1000-", HasSubstr("main bytes=")));
}

TEST_F(PackageDownload, FetchesAFileOnceForAllWhoWantIt) {
    const Ref<Downloader> both[] = {Big(0), Big(0)};
    for (const auto& downloader : both) downloader->Begin();
    for (const auto& downloader : both) EXPECT_TRUE(Completes(downloader));
    EXPECT_THAT(RequestsOf(file), ElementsAre("main"));
}

TEST_F(PackageDownload, CountsADamagedCachedFileAsMissing) {
    // The length stays right, so a look at the file's size would not reveal the damage.
    const auto damage = [&] { Files::WriteText(CachedPath("Extra"), WithFlippedByte(bytes, 1000)); };
    damage();
    Start();
    EXPECT_TRUE(package->NeedsDownload("Extra/big"));

    damage();
    EXPECT_THAT(TextAt("Extra/big"), HasSubstr("is damaged"));
    EXPECT_TRUE(package->NeedsDownload("Extra/big"));

    // Unlike the synchronous load above, this one fetches a good copy instead of failing.
    damage();
    const auto load = package->LoadAssetAsync<TextAsset>("Extra/big");
    ASSERT_TRUE(Completes(load)) << load->ErrorText();
    EXPECT_TRUE(load->AssetAs<TextAsset>()->Text() == big);

    // The folders vanish while the package is open, so the download has to make them again.
    Files::DeleteFolder(Packages::CacheRoot());
    EXPECT_TRUE(Downloads(Big(0)));
    EXPECT_FALSE(package->NeedsDownload("Extra/big"));
}

}  // namespace
