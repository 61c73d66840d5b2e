/*
 * Runs package downloads against real nginx servers, with a killed process, altered files and a
 * server that stops in mid-transfer. Each test packs content into a folder, lets nginx serve it,
 * connects a package to it and downloads. The server's log then tells whether a transfer was
 * resumed, since a reply to a range request has status 206. The data folder lives as long as the
 * test, so a later package finds what an earlier one left on disk.
 */
#include "support/nginx.h"

#include <csignal>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/packages/package_files.h"
#include "support/http_server.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;
using testing::HasSubstr;

namespace {

// Gives back the package even when a step failed, since EXPECT only records the failure. One
// address serves as both main and fallback. A package of the same name must be destroyed first, as
// the signature test does.
Ref<Package> Connect(const TestPackage& content, const std::string& url, const std::string& version) {
    const Ref<Package> package = Packages::Create("Hall");
    EXPECT_TRUE(Completes(package->InitializeAsync(content.HostParameters(url, url))));
    EXPECT_TRUE(Completes(package->UpdateManifestAsync(version)));
    return package;
}

/// Changes one byte of a file that nginx serves, and gives back its true bytes.
Bytes FlipServedByte(const TestPackage& content, const std::string& fileName, size_t position) {
    const std::string path = content.Remote() + "/" + fileName;
    const Bytes genuine = Files::Read(path);
    Bytes damaged = genuine;
    // Flipping the lowest bit always changes the byte and never the length. A position past the
    // end throws.
    damaged.at(position) ^= 1;
    Files::Write(path, damaged);
    return genuine;
}

// Reads the highest resident memory of this process so far. The 6 skips the label, stoll skips the
// blanks and stops before the unit, and kilobytes become whole megabytes: 51200 gives 50.
int64_t PeakMegabytes() {
    const std::string status = Files::ReadText("/proc/self/status");
    return std::stoll(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

TEST(PackageFromNginx, SurvivesAKillInMidDownload) {
    const TempData data;
    const std::string big = std::string(2'000'000, 'x') + "end";
    TestPackage content("Hall");
    const std::string version = content.Write("big.txt", big).Pack().version;
    const Nginx nginx(content.Remote());

    // The child shares the data folder with its parent, so what it leaves on disk is what the
    // parent finds. The server was started before the fork and outlives the child.
    const pid_t victim = fork();
    if (victim == 0) {
        const auto downloader = Connect(content, nginx.Url("/slow"), version)->CreateDownloader();
        downloader->onProgress = [](int, int, int64_t, int64_t received) {
            // SIGKILL cannot be caught, so no destructor or flush tidies up the half-written file.
            if (received > 0) raise(SIGKILL);
        };
        downloader->Begin();
        // Reached only if the kill did not happen, and then the signal check below fails. _exit
        // skips the destructors, which would otherwise act on the folder and server that the
        // parent still uses.
        _exit(Completes(downloader));
    }
    int status = 0;
    waitpid(victim, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const Ref<Package> package = Connect(content, nginx.Url("/files"), version);
    // The partial file must not pass for the finished bundle.
    EXPECT_FALSE(package->LoadAssetSync<TextAsset>("big")->Succeeded());
    const auto load = package->LoadAssetAsync<TextAsset>("big");
    ASSERT_TRUE(Completes(load)) << load->ErrorText();
    EXPECT_TRUE(load->AssetAs<TextAsset>()->Text() == big);
    // Polled, because nginx may write its log line shortly after the client has received
    // everything.
    EXPECT_TRUE(RunPostedUntil([&] { return nginx.Log().find("206 /files/Hall_") != std::string::npos; }));
}

TEST(PackageFromNginx, RefusesWhatIsNotTheSignedContent) {
    const TempData data;
    const std::string big = std::string(300'000, 'x') + "end";
    TestPackage content("Hall");
    const ManifestRecord manifest = content.Write("big.txt", big).Pack();
    const std::string bundle = PackageFiles::BundleName("Hall", manifest.bundles.at(0));
    const std::string manifestName = PackageFiles::ManifestName("Hall", manifest.version);
    const Nginx nginx(content.Remote());
    const std::string url = nginx.Url("/files");

    const Bytes genuineManifest = FlipServedByte(content, manifestName, 5);
    Ref<Package> package = Packages::Create("Hall");
    ASSERT_TRUE(Completes(package->InitializeAsync(content.HostParameters(url, url))));
    const auto update = package->UpdateManifestAsync(manifest.version);
    EXPECT_FALSE(Completes(update));
    EXPECT_THAT(update->ErrorText(), HasSubstr("signature"));
    // A manifest that fails its signature must not become the active one, not even in part.
    EXPECT_EQ(package->Version(), "");
    Files::Write(content.Remote() + "/" + manifestName, genuineManifest);

    const Bytes genuineBundle = FlipServedByte(content, bundle, 1000);
    // Frees the name, which Connect is about to use again.
    Packages::Destroy("Hall");
    package = Connect(content, url, manifest.version);
    std::string told;
    // Both attempts receive the same altered bytes, so the retry cannot help.
    const auto downloader = package->CreateDownloader({.retries = 1});
    downloader->onError = [&](const std::string&, const std::string& error) { told = error; };
    downloader->Begin();
    EXPECT_FALSE(Completes(downloader));
    EXPECT_THAT(told, HasSubstr("digest"));
    EXPECT_THAT(package->LoadAssetSync<TextAsset>("big")->ErrorText(), HasSubstr("has not been downloaded"));
    // Bytes that failed the digest must not appear under the bundle's final name.
    EXPECT_FALSE(Files::Exists(data.writable + "/Packages/Hall/Bundles/" + bundle));

    Files::Write(content.Remote() + "/" + bundle, genuineBundle);
    // The same downloader can begin again after a failure, now that the true bytes are back.
    downloader->Begin();
    EXPECT_TRUE(Completes(downloader));
    EXPECT_TRUE(package->LoadAssetSync<TextAsset>("big")->AssetAs<TextAsset>()->Text() == big);
}

TEST(PackageFromNginx, GoesOnFromTheFallbackWhenTheConnectionIsCut) {
    const TempData data;
    const std::string big = std::string(2'000'000, 'x') + "end";
    TestPackage content("Hall");
    const std::string version = content.Write("big.txt", big).Pack().version;
    // Held in an optional so that the server can be stopped while the download is running.
    std::optional<Nginx> main(content.Remote());
    const Nginx fallback(content.Remote());

    const Ref<Package> package = Packages::Create("Hall");
    ASSERT_TRUE(
        Completes(package->InitializeAsync(content.HostParameters(main->Url("/slow"), fallback.Url("/files")))));
    ASSERT_TRUE(Completes(package->UpdateManifestAsync(version)));
    const auto downloader = package->CreateDownloader({.retries = 1});
    downloader->onProgress = [&](int, int, int64_t, int64_t received) {
        // Progress is reported again after the server is gone, so the reset happens only while
        // there is one.
        if (received > 0 && main) main.reset();
    };
    downloader->Begin();
    EXPECT_TRUE(Completes(downloader));
    EXPECT_FALSE(main);
    // Status 206 shows that the fallback continued after the bytes already received instead of
    // sending the whole file.
    EXPECT_TRUE(RunPostedUntil([&] { return fallback.Log().find("206 /files/Hall_") != std::string::npos; }));
    EXPECT_TRUE(package->LoadAssetSync<TextAsset>("big")->AssetAs<TextAsset>()->Text() == big);
}

TEST(PackageFromNginx, StreamsAndChecksOffTheMainThread) {
    const TempData data;
    TestPackage content("Hall");
    for (const char letter : {'a', 'b', 'c', 'd'})
        content.Write(fmt::format("{}/big.bytes", letter), std::string(50 << 20, letter));
    const std::string version = content.Pack().version;
    const Nginx nginx(content.Remote());
    const Ref<Package> package = Connect(content, nginx.Url("/files"), version);

    std::ofstream("/proc/self/clear_refs") << "5";  // Starts the peak afresh.
    // Used only in builds without sanitizers, hence the attribute.
    [[maybe_unused]] const int64_t before = PeakMegabytes();
    const auto downloader = package->CreateDownloader({.retries = 0});
    downloader->Begin();

    // No posted work runs meanwhile, so the main thread can have had no part in checking the files.
    for (int tries = 0; tries < 12'000 && downloader->CurrentCount() < 4; ++tries) usleep(5'000);
    // A fresh downloader finds nothing missing, although the first has not yet been completed on
    // this thread: the files are already checked and in place.
    EXPECT_EQ(package->CreateDownloader()->TotalCount(), 0);
    EXPECT_TRUE(Completes(downloader));
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
    // One file alone is 50 megabytes, so a growth of at most 32 shows that none was held in memory
    // whole. Sanitizers need much memory of their own and would spoil the figure.
    EXPECT_LE(PeakMegabytes() - before, 32);
#endif
}

}  // namespace
