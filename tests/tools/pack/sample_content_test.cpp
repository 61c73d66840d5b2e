/*
 * Serves the built sample content through nginx and fetches it as a client would, from the version
 * request to the last bundle. The text of a version file then tells which build arrived: the two
 * served folders must differ, and the first must match the sample package opened locally.
 */
#include <gmock/gmock.h>

#include "platform/storage/deployment.h"
#include "platform/storage/folders.h"
#include "support/http_server.h"
#include "support/nginx.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;

namespace {

// The order is fixed: the version names the manifest, and the manifest tells the downloader what
// to fetch. Both hosts get the same address. A package that exists already is used again, so a
// second call with another address acts as an update.
Ref<Package> Download(const std::string& name, const std::string& url) {
    const Ref<Package> package = Packages::FindOrCreate(name);
    EXPECT_TRUE(Completes(package->InitializeAsync({.remoteServices = std::make_shared<RemoteFolders>(url, url)})));
    const auto version = package->RequestVersionAsync();
    EXPECT_TRUE(Completes(version));
    EXPECT_TRUE(Completes(package->UpdateManifestAsync(version->packageVersion)));
    const auto downloader = package->CreateDownloader();
    downloader->Begin();
    EXPECT_TRUE(Completes(downloader)) << downloader->ErrorText();
    return package;
}

std::string VersionText(const Ref<Package>& hall) {
    return hall->LoadAssetSync<TextAsset>("Assets/Version/version.json")->AssetAs<TextAsset>()->Text();
}

TEST(SampleContent, IsServedAsItIsBuilt) {
    const TempData data;
    const Path build = Path(Folders::ReadOnly()).parent_path();
    // Puts the public key that belongs to this build in place before the first package is
    // initialised.
    Deployment::Use({{"packageKey", Files::ReadText(build / "keys/package.key.pub")}});
    const Nginx nginx(build / "content");

    for (const char* name : {"BasePackage", "FishPackage", "MiniPackage"}) Download(name, nginx.Url("/files/remote"));
    const std::string first = VersionText(Download("VaDodivur", nginx.Url("/files/remote")));
    EXPECT_NE(VersionText(Download("VaDodivur", nginx.Url("/files/remote-next"))), first);
    EXPECT_EQ(VersionText(OpenSamplePackage("VaDodivur")), first);
}

}  // namespace
