/*
 * Packs files from a temporary folder into a signed package and opens it through the real package
 * system. `Write` and `Add` gather content, `Pack` builds it into the remote folder, and `Open`
 * packs first and then reads from that folder. Packing and opening use the same key pair, so the
 * signatures match. Opening blocks the test while posted work runs.
 */
#include "support/test_package.h"

#include "platform/core/text.h"
#include "platform/crypto/ed25519.h"
#include "platform/storage/folders.h"
#include "support/http_server.h"

using namespace Platform;

namespace Testing {
namespace {

// Made on the first call and then kept for the life of the process.
const Ed25519::KeyPair& Keys() {
    static const Ed25519::KeyPair keys = Ed25519::Generate();
    return keys;
}

class FolderQuery : public FileQuery {
public:
    explicit FolderQuery(Path folder) : folder(std::move(folder)) {}

    // An empty path says that the folder lacks the file. The package name plays no part.
    Path Find(const std::string&, const std::string& fileName) const override {
        return Files::Exists(folder / fileName) ? folder / fileName : Path();
    }

private:
    Path folder;
};

// Destroys any package of that name first, so a test can open the same name again after packing
// new content.
Ref<Package> OpenAnew(const std::string& name, PackageParameters parameters) {
    Packages::Destroy(name);
    const Ref<Package> package = Packages::Create(name);
    const Ref<Operation> opening = package->InitializeAsync(std::move(parameters));
    if (!Completes(opening)) throw IoError(opening->ErrorText());
    return package;
}

}  // namespace

TestPackage::TestPackage(std::string name) : name(std::move(name)) {
    // Writes a package.json at once, so one is there even if the test never calls `SetRules`.
    SetRules(R"([{"match": "*", "tags": ["base"]}])");
}

TestPackage& TestPackage::Write(std::string_view location, std::string_view content) {
    root.Write(fmt::format("content/{}", location), content);
    return *this;
}

TestPackage& TestPackage::Add(std::string location, const std::string& path) {
    additions.push_back({path, std::move(location)});
    return *this;
}

TestPackage& TestPackage::SetRules(std::string_view jsonArray) {
    // The rules go in as they are, so they must be a valid JSON array.
    return Write("package.json",
                 fmt::format(R"({{"name": "{}", "folders": {{".": ""}}, "rules": {}}})", name, jsonArray));
}

ManifestRecord TestPackage::Pack() {
    const Pack::Options options{.folder = root / "content",
                                .additions = additions,
                                .out = Remote(),
                                .privateKey = Keys().privateKey,
                                .builtIn = Folders::ReadOnly(),
                                .pictureCache = root / "pictures"};
    return Pack::Build(options).manifest;
}

Ref<Package> TestPackage::Open() {
    Pack();
    return OpenAnew(name, {.playMode = PlayMode::Offline,
                           .builtInQuery = std::make_shared<FolderQuery>(Remote()),
                           .publicKey = PublicKey()});
}

PackageParameters TestPackage::HostParameters(const std::string& mainUrl, const std::string& fallbackUrl) const {
    return {.remoteServices = std::make_shared<RemoteFolders>(mainUrl, fallbackUrl), .publicKey = PublicKey()};
}

std::string TestPackage::PublicKey() { return ToHex(Keys().publicKey); }

Ref<Package> OpenSamplePackage(const std::string& name) { return OpenAnew(name, {.playMode = PlayMode::Simulate}); }

bool Completes(const Ref<Operation>& operation) {
    if (!RunPostedUntil([&] { return operation->IsDone(); })) throw StateError("The operation does not end");
    return operation->Succeeded();
}

}  // namespace Testing
