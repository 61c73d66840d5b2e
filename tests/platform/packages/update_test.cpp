/*
 * Takes a client package through its updates against the local server and checks what it does when
 * a step fails. The path is a version request, a manifest for that version, a download of the
 * missing bundles into the cache, and loading from there. Tests change the content and pack again
 * to publish a new version, while the fixture's manifest still describes the first. Others replace
 * replies, block the cache folder or destroy the package midway.
 */
#include "platform/core/text.h"
#include "platform/crypto/ed25519.h"
#include "platform/packages/served_package.h"
#include "platform/storage/folders.h"

using namespace Platform;
using namespace Testing;
using testing::HasSubstr;

namespace {

using PackageUpdate = ServedPackage;

// The package is created but not initialized, so each of these operations must fail, yet not
// before the call that starts it has returned. A caller can thus still attach a callback.
TEST_F(PackageUpdate, NeverEndsInsideTheStartingCall) {
    package = Packages::Create("Hall");
    const Ref<Operation> doomed[] = {package->RequestVersionAsync(), package->UpdateManifestAsync("1"),
                                     package->InitializeAsync({}), package->ClearUnusedCacheFilesAsync(),
                                     package->LoadAssetAsync("Base/hello")};
    // Looks at all of them before the first wait, since waiting for one may let the others finish
    // too.
    for (const auto& operation : doomed) EXPECT_FALSE(operation->IsDone());
    for (const auto& operation : doomed) EXPECT_FALSE(Completes(operation));
    EXPECT_FALSE(package->IsInitialized());
    // There is no operation here to carry the failure, so it is thrown.
    EXPECT_THROW(package->CreateDownloader(), StateError);
}

TEST_F(PackageUpdate, StartsFromTheSavedVersionOnly) {
    Start();
    ASSERT_TRUE(Downloads(package->CreateDownloader()));
    const std::string next = content.Write("Base/hello.txt", "changed").Pack().version;
    // Uses the new version without saving it. One bundle is to be downloaded, because only Base
    // has changed.
    Update(false);
    EXPECT_EQ(package->Version(), next);
    EXPECT_EQ(package->CreateDownloader()->TotalCount(), 1);

    // With no server in reach, the version must come from the saved one and the text from the
    // cache. The first version's Base bundle is still there, as the new one was never downloaded.
    Initialize(content.HostParameters(UnreachableUrl(), UnreachableUrl()));
    EXPECT_EQ(package->Version(), manifest.version);
    EXPECT_EQ(TextAt("Base/hello"), "hello");

    PackageParameters reinstalled = Parameters();
    reinstalled.clearManifestsOnNewInstall = true;
    // The first start with this flag clears the saved manifests, so no version is left. The second
    // one, after an update, keeps them, because the install is no longer new.
    Initialize(reinstalled);
    EXPECT_EQ(package->Version(), "");
    Update();
    Initialize(reinstalled);
    EXPECT_EQ(package->Version(), next);
}

// As on a full disk or a read-only data folder: a file stands where the cache would be.
TEST_F(PackageUpdate, GoesOnWithACacheThatCannotBeWritten) {
    Files::WriteText(data.writable + "/Packages/Hall", "in the way");
    PackageParameters reinstalled = Parameters();
    reinstalled.clearManifestsOnNewInstall = true;
    // Clearing the manifests meets the blocked folder as well, and must not make the start fail.
    Initialize(reinstalled);
    Update();
    EXPECT_EQ(package->Version(), manifest.version);
    // The manifest can be used from memory, but bundles need the folder, so the download is the
    // step that fails.
    EXPECT_FALSE(Downloads(package->CreateDownloader()));
}

TEST_F(PackageUpdate, FallsBackWhenTheMainServerFailsOrLies) {
    server.On("/main/Hall.version", {.status = 500});
    // This reply arrives as a success with the wrong content, so the client has to judge the body,
    // not just the status, before it turns to the fallback.
    server.Serve("/main/Hall_" + manifest.version + ".manifest", "<html>Sign in to the hotel's network</html>");
    Start();
    EXPECT_EQ(package->Version(), manifest.version);
    // The main server is asked first, with a number as the query.
    EXPECT_THAT(server.Requests().front().target, testing::MatchesRegex("/main/Hall.version\\?[0-9]+"));
}

TEST_F(PackageUpdate, RefusesAManifestThatIsNotTheSignedOne) {
    const std::string name = "Hall_" + manifest.version + ".manifest";
    const std::string genuine = RemoteBytes(name);
    const std::string otherVersion = content.Write("Base/hello.txt", "changed").Pack().version;
    const Bytes otherKey = PackageFiles::WriteManifest(Manifest(manifest), Ed25519::Generate().privateKey);
    // The first is altered after signing, the second is signed with another key, and the third is
    // empty. The last carries a good signature but belongs to the other version, so it takes a
    // separate check of what the manifest says it is.
    const std::pair<std::string, std::string> forgeries[] = {
        {Replace(genuine, "hello.txt", "jello.txt"), "signature"},
        {std::string(AsChars(otherKey)), "signature"},
        {"", "signature"},
        {RemoteBytes("Hall_" + otherVersion + ".manifest"), "another package or version"}};

    Initialize(Parameters());
    for (const auto& [forgery, reason] : forgeries) {
        // Sent from both paths, since the genuine file on the fallback would otherwise let the
        // update succeed.
        Answer(name, {.body = forgery});
        const auto update = package->UpdateManifestAsync(manifest.version);
        EXPECT_FALSE(Completes(update));
        EXPECT_THAT(update->ErrorText(), HasSubstr(reason));
        EXPECT_EQ(package->Version(), "");
    }
}

TEST_F(PackageUpdate, KeepsNamesFromAServerInsideTheCache) {
    Initialize(Parameters());
    for (const std::string version : {"../../evil", "/etc/passwd", "a/b", "a\\b", "..", ""}) {
        SCOPED_TRACE(version);
        Answer("Hall.version", {.body = version});
        EXPECT_FALSE(Completes(package->RequestVersionAsync()));
        // The same name is also passed in directly, so this call has to check it without relying
        // on the version request.
        EXPECT_FALSE(Completes(package->UpdateManifestAsync(version)));
    }
    // The names are refused before a request is made from them.
    EXPECT_EQ(RequestsOf(".manifest").size(), 0u);

    // In turn: a digest that climbs out of its folder, a bundle index beyond the three bundles, a
    // negative index, and an offset to which no length can be added without overflow.
    const std::function<void(ManifestRecord&)> faults[] = {
        [](auto& record) { record.bundles[0].digest.replace(0, 3, "../"); },
        [](auto& record) { record.assets[0].bundle = 99; }, [](auto& record) { record.assets[0].needs = {-1}; },
        [](auto& record) { record.assets[0].offset = std::numeric_limits<int64_t>::max(); }};
    for (const auto& spoil : faults) {
        // A fresh copy each time, so that each fault is tested alone.
        ManifestRecord record = manifest;
        spoil(record);
        EXPECT_THROW(Manifest{record}, FormatError);
    }
}

TEST_F(PackageUpdate, TakesBuiltInFilesBeforeTheServers) {
    // Copied before the second pack, so the built-in files hold the first version and the server
    // the second.
    std::filesystem::copy(content.Remote(), Folders::ReadOnly() + "/Hall");
    content.Write("Lua/main.txt", "print(2)").Pack();

    PackageParameters offline = Parameters();
    offline.playMode = PlayMode::Offline;
    Initialize(offline);
    Update();
    EXPECT_EQ(TextAt("Lua/main"), "print(1)");
    EXPECT_TRUE(server.Requests().empty());

    Start();
    const auto downloader = package->CreateDownloader();
    // Base and Extra are unchanged and come from the built-in files, which leaves the new Lua
    // bundle.
    EXPECT_EQ(downloader->TotalCount(), 1);
    ASSERT_TRUE(Downloads(downloader));
    EXPECT_EQ(TextAt("Base/hello") + TextAt("Lua/main"), "helloprint(2)");
}

TEST_F(PackageUpdate, ClearsTheCacheBeforeAnythingThatFollows) {
    Start();
    ASSERT_TRUE(Downloads(package->CreateDownloader()));
    content.Write("Lua/main.txt", "print(2)").Pack();
    Update();
    ASSERT_TRUE(Completes(package->ClearUnusedCacheFilesAsync()));
    // The path comes from the first manifest, so this is the old Lua bundle, which the new version
    // does not use.
    EXPECT_FALSE(Files::Exists(CachedPath("Lua")));
    EXPECT_TRUE(Files::Exists(CachedPath("Base")));

    const auto clearing = package->ClearAllCacheFilesAsync();
    const auto downloader = package->CreateDownloader();
    // Without the clearing the count would be 1, for the new Lua bundle. It is 3 although the
    // clearing has not been waited for.
    EXPECT_EQ(downloader->TotalCount(), 3);
    ASSERT_TRUE(Downloads(downloader));
    ASSERT_TRUE(Completes(clearing));
    // Were the clearing to run after the download, it would delete the fresh files and this would
    // not be 0.
    EXPECT_EQ(package->CreateDownloader()->TotalCount(), 0);
    EXPECT_EQ(Files::List(Packages::CacheRoot(), "*.bundle", Files::Depth::All).size(), 3u);
}

TEST_F(PackageUpdate, DestroyingEndsWhatIsInFlightAndKeepsTheCache) {
    Packages::Destroy("Nothing");
    Start();
    // Fetches Base alone, which leaves Extra for the download that is to be interrupted.
    ASSERT_TRUE(Downloads(package->CreateTagDownloader({"base"})));
    const auto held = package->LoadAssetSync<TextAsset>("Base/hello");
    Answer(FileOf("Extra"), {.hangs = true});
    Answer("Hall.version", {.hangs = true});

    const auto downloader = package->CreateDownloader();
    downloader->onFinish = [](bool) { ADD_FAILURE(); };
    downloader->Begin();
    const auto version = package->RequestVersionAsync();
    const auto load = package->LoadAssetAsync<TextAsset>("Extra/big");
    load->OnCompleted([](const auto&) { ADD_FAILURE(); });
    // Waits until the server has seen the request, so that the package is destroyed during a
    // transfer and not before it.
    ASSERT_TRUE(RunPostedUntil([&] { return !RequestsOf(FileOf("Extra")).empty(); }));

    Packages::Destroy("Hall");
    EXPECT_FALSE(Packages::Find("Hall"));
    // Each wait must end and report failure, while the callbacks set above must not run. As each
    // is false, all three are evaluated.
    EXPECT_FALSE(Completes(downloader) || Completes(version) || Completes(load));
    EXPECT_FALSE(held->IsValid());
    // A handle may outlive its package, and releasing it then must do no harm.
    held->Release();

    Initialize(Parameters());
    // Needs neither an update nor a download, as the saved version and the cached bundle outlast
    // the package.
    EXPECT_EQ(TextAt("Base/hello"), "hello");
}

}  // namespace
