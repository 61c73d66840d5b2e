/*
 * Times downloading 500 bundles through the package system against curl followed by sha256sum, ten
 * transfers at a time on both sides. Each iteration begins with nothing downloaded, because the
 * files of the last one are removed while the clock is paused.
 */
#include <random>

#include "harness.h"
#include "support/nginx.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;

namespace {

constexpr int kFiles = 500;
constexpr size_t kFileSize = 400'000;
constexpr int kParallel = 10;

/// The same files on the same nginx, for both sides.
struct Server {
    Server() {
        // The default seed is fixed, so the content is the same in every run of the program.
        std::mt19937 random;
        std::string bytes(kFileSize, 0);
        std::ranges::generate(bytes, std::ref(random));
        for (int file = 0; file < kFiles; ++file) {
            // The number, padded to eight characters, replaces the first eight bytes. The size
            // stays at 400,000, and no two files are equal.
            content.Write(fmt::format("{}/data.bytes", file), bytes.replace(0, 8, fmt::format("{:8}", file)));
        }
        manifest = content.Pack();
    }

    // Declared before nginx, whose initialiser asks it for its folder.
    TestPackage content{"Bench"};
    Nginx nginx{content.Remote()};
    ManifestRecord manifest;
};

const Server& TheServer() {
    // Built on the first call and kept until the program ends, so its 200 MB are written once, and
    // only if this benchmark runs.
    static const Server server;
    return server;
}

void Download(benchmark::State& state) {
    const Server& server = TheServer();
    const TempData data;
    const std::string url = server.nginx.Url("/files");
    const Ref<Package> package = Packages::Create("Bench");
    Completes(package->InitializeAsync(server.content.HostParameters(url, url)));
    Completes(package->UpdateManifestAsync(server.manifest.version));

    for (auto _ : state) {
        const Ref<Downloader> downloader = package->CreateDownloader({.parallel = kParallel});
        downloader->Begin();
        // The count is checked too, so that a download that skipped files cannot pass for a fast
        // one.
        if (!Completes(downloader) || downloader->CurrentCount() != kFiles) throw IoError("The download failed");

        state.PauseTiming();
        Completes(package->ClearAllCacheFilesAsync());
        state.ResumeTiming();
    }
    Packages::Destroy("Bench");
}

void CurlThenSha256sum(benchmark::State& state) {
    const Server& server = TheServer();
    const TempDir folder;
    std::string urls, sums;
    for (const BundleRecord& bundle : server.manifest.bundles) {
        urls += fmt::format("url = {}/Bench_{}.bundle\n", server.nginx.Url("/files"), bundle.digest);
        // The digest, two spaces and the path are the form that sha256sum --check reads.
        sums += fmt::format("{0}  files/Bench_{0}.bundle\n", bundle.digest);
    }
    folder.Write("urls", urls);
    folder.Write("sums", sums);
    // With --fail an HTTP error fails the command instead of saving the error page, and && starts
    // the check only after every download succeeded.
    const std::string command = fmt::format(
        "cd '{}' && curl --silent --no-progress-meter --fail --noproxy '*' --parallel --parallel-immediate "
        "--parallel-max {} "
        "--create-dirs --output-dir files --remote-name-all --config urls && sha256sum --quiet --check sums",
        folder.Path(), kParallel);

    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) throw IoError("The baseline failed");

        state.PauseTiming();
        Files::DeleteFolder(folder / "files");
        state.ResumeTiming();
    }
}

const Bench::Ratio kRatio("packages.download", 1, Download, CurlThenSha256sum);

}  // namespace
