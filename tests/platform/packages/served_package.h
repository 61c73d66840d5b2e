/*
 * Packs a small package, serves it from a local HTTP server under two paths that share one folder,
 * and takes a client package through start, version, manifest and download. Initialize has to run
 * before the other helpers that use the package, and Update names the manifest by the version it
 * has just been given. The file name helpers read the manifest of the first pack, which stays as
 * it was when a test packs again.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/packages/package_files.h"
#include "platform/scene/asset.h"
#include "support/http_server.h"
#include "support/test_package.h"

namespace Testing {

/// The package "Hall" on a content server, with a main and a fallback folder, and a player's empty device.
class ServedPackage : public testing::Test {
protected:
    ServedPackage() {
        content.SetRules(R"([{"match": "Base", "tags": ["base"]}, {"match": "Lua", "tags": ["lua"]}])")
            .Write("Base/hello.txt", "hello")
            .Write("Base/more.txt", "more")
            .Write("Lua/main.txt", "print(1)")
            .Write("Extra/big.txt", big);
        manifest = content.Pack();
        server.ServeFolder("/main/", content.Remote());
        server.ServeFolder("/fallback/", content.Remote());
    }

    Platform::PackageParameters Parameters() const {
        return content.HostParameters(server.Url("/main"), server.Url("/fallback"));
    }

    /// As at a start of the app.
    void Initialize(Platform::PackageParameters parameters) {
        // Without this, a second start in one test would still meet the package of the first.
        Platform::Packages::Destroy("Hall");
        package = Platform::Packages::Create("Hall");
        // A failed assertion here returns from this helper, not from the test that called it.
        ASSERT_TRUE(Completes(package->InitializeAsync(std::move(parameters))));
    }

    // With saveVersion false the new manifest serves this run, while a later start still finds the
    // version saved before.
    void Update(bool saveVersion = true) {
        const auto version = package->RequestVersionAsync();
        ASSERT_TRUE(Completes(version)) << version->ErrorText();
        const auto update = package->UpdateManifestAsync(version->packageVersion, saveVersion);
        ASSERT_TRUE(Completes(update)) << update->ErrorText();
    }

    void Start() {
        Initialize(Parameters());
        Update();
    }

    static bool Downloads(const Platform::Ref<Platform::Downloader>& downloader) {
        downloader->Begin();
        return Completes(downloader);
    }

    /// The text, or why it cannot be loaded at once.
    std::string TextAt(const std::string& location) const {
        const auto handle = package->LoadAssetSync<Platform::TextAsset>(location);
        return handle->Succeeded() ? handle->AssetAs<Platform::TextAsset>()->Text() : handle->ErrorText();
    }

    // The bundle has to be in the first manifest, as the result of the search is dereferenced
    // directly.
    std::string FileOf(std::string_view bundleName) const {
        return Platform::PackageFiles::BundleName(
            "Hall", *std::ranges::find(manifest.bundles, bundleName, &Platform::BundleRecord::name));
    }
    std::string RemoteBytes(const std::string& fileName) const {
        return std::string(Platform::AsChars(Platform::Files::Read(content.Remote() + "/" + fileName)));
    }
    std::string CachedPath(std::string_view bundleName) const {
        return data.writable + "/Packages/Hall/Bundles/" + FileOf(bundleName);
    }

    void Answer(const std::string& fileName, const HttpServer::Reply& reply) {
        // Both paths get the reply, so the fallback cannot make up for the main server.
        for (const char* folder : {"/main/", "/fallback/"}) server.On(folder + fileName, reply);
    }

    /// "main", or "fallback bytes=100-", for each request of the file.
    std::vector<std::string> RequestsOf(const std::string& fileName) const {
        std::vector<std::string> seen;
        for (const HttpServer::Request& request : server.Requests()) {
            // Matches the end of the path, so ".manifest" finds the request of every version.
            if (!request.path.ends_with(fileName)) continue;
            seen.push_back(request.path.starts_with("/main") ? "main" : "fallback");
            if (request.headers.contains("range")) seen.back() += " " + request.headers.at("range");
        }
        return seen;
    }

    // The different ending shows up a text that was cut short or joined wrongly.
    const std::string big = std::string(300'000, 'x') + "end";
    TempData data{TempData::ReadOnly::Empty};
    TestPackage content{"Hall"};
    HttpServer server;
    Platform::ManifestRecord manifest;
    Platform::Ref<Platform::Package> package;
};

// Flips the lowest bit, so 'x' (0x78) becomes 'y' (0x79) and the length stays the same. A position
// past the end throws.
inline std::string WithFlippedByte(std::string bytes, size_t position) {
    bytes.at(position) ^= 1;
    return bytes;
}

}  // namespace Testing
