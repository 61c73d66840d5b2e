// halmora-check-data DATA KEYFILE CONFIG: checks an app's data folder file by file, as the app left it, and changes
// nothing. It prints "files N", a line "fault PATH: WHY" for each bad file, "draft PATH" for each draft of a write that
// did not end, each setting as "setting KEY JSON", and each credential as "credential KEY DIGEST", never the
// credential itself.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/crypto/cipher.h"
#include "platform/crypto/digest.h"
#include "platform/json/json.h"
#include "platform/packages/package_files.h"
#include "platform/storage/files.h"

namespace {

using namespace Platform;
namespace fs = std::filesystem;

// For example ".settings.json.tmp"; both the dot and the ending are needed.
bool IsDraft(const std::string& name) { return name.starts_with(".") && name.ends_with(".tmp"); }

// Gathers findings instead of stopping at the first, so one bad file does not hide the others.
// `publicKey` must be set before `Packages` runs, because the manifests are checked against it.
struct Check {
    fs::path data;
    Bytes publicKey;
    int files = 0;
    std::vector<std::string> faults;
    std::vector<std::string> drafts;

    void Fault(const fs::path& file, std::string_view why) {
        faults.push_back(fmt::format("{}: {}", fs::relative(file, data).string(), why));
    }

    /// The members of a stored object, or none when it is missing or damaged.
    JsonObject Object(const fs::path& file, const Bytes& content) {
        // Text that does not parse gives an empty optional, so it becomes a fault like a wrong
        // type does, and the caller goes on with no members.
        const std::optional<Json> json = TryParseJson(AsChars(content));
        if (json && json->is_object()) return json->get_object();
        Fault(file, "it does not hold a JSON object");
        return {};
    }

    // A bundle is named after its content: the package, "_", the SHA-256 in hex, ".bundle". For a
    // package "Hall", the stem "Hall_ab12" leaves "ab12" to compare with the digest.
    void Bundles(const fs::path& folder, const std::string& package) {
        for (const fs::path file : Files::List(folder)) {
            ++files;
            const std::string name = file.filename().string();
            // Unfinished files count towards the total, but their content cannot match a digest
            // yet.
            if (IsDraft(name) || (file.extension() == ".part" && name.starts_with(package + "_"))) continue;
            if (file.extension() != ".bundle" || !name.starts_with(package + "_")) {
                Fault(file, "it is no bundle of its package");
            } else if (ToHex(Digest(Digest::Sha256).AddFile(file).Finish()) !=
                       file.stem().string().substr(package.size() + 1)) {
                Fault(file, "its content does not match its name");
            }
        }
    }

    // The readers report a bad file by throwing, and their results are dropped. The try stands
    // inside the loop so that the next file still gets its turn.
    void Manifests(const fs::path& folder, const std::string& package) {
        for (const fs::path file : Files::List(folder)) {
            ++files;
            const std::string name = file.filename().string();
            try {
                if (name == "install" || IsDraft(name)) continue;
                if (name == PackageFiles::VersionName(package)) {
                    PackageFiles::ReadVersion(Files::Read(file));
                } else if (name.starts_with(package + "_") && file.extension() == ".manifest") {
                    // The stem loses just the last extension, so "Hall_1.2.manifest" gives the
                    // version "1.2". The reader gets the package and version from the name to hold
                    // against the content.
                    const std::string version = file.stem().string().substr(package.size() + 1);
                    PackageFiles::ReadManifest(Files::Read(file), publicKey, package, version);
                } else {
                    Fault(file, "it is no file of the package's manifests");
                }
            } catch (const Error& error) {
                Fault(file, error.what());
            }
        }
    }

    void Packages() {
        const fs::path root = data / "Packages";
        // An app that has not stored a package yet has no such folder, which is no fault.
        if (!Files::FolderExists(root)) return;
        for (const fs::path folder : Files::ListFolders(root)) {
            const std::string package = folder.filename().string();
            for (const fs::path part : Files::ListFolders(folder)) {
                const std::string kind = part.filename().string();
                if (kind == "Bundles") {
                    Bundles(part, package);
                } else if (kind == "Manifests") {
                    Manifests(part, package);
                } else if (kind != "Bin") {
                    // "Bin" is known but is not looked into, so its files are missing from the
                    // count too.
                    Fault(part, "it is no folder of a package's cache");
                }
            }
        }
    }

    /// Files that no reader may take for content, and drafts, which a kill leaves and the next start deletes.
    void Leftovers() {
        // This walks the whole tree again, packages included, so it leaves `files` alone; counting
        // here would count bundles and manifests twice.
        for (const fs::path file : Files::List(data, "*", Files::Depth::All)) {
            const std::string name = file.filename().string();
            if (name.ends_with(".damaged")) Fault(file, "the app found it damaged");
            if (IsDraft(name)) drafts.push_back(fs::relative(file, data).string());
        }
    }
};

}  // namespace

// The exit code is 0 even when faults were found, so a caller must read the "fault" lines. A 2
// means that the arguments were wrong or that the check could not be finished.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: halmora-check-data DATA KEYFILE CONFIG\n", stderr);
        return 2;
    }
    try {
        Check check{.data = argv[1]};
        const Json config = ParseJson(Files::ReadText(argv[3]), "the deployment");
        check.publicKey = FromHex(AsString(Member(config, "packageKey")));
        check.Packages();
        check.Leftovers();

        JsonObject settings, credentials;
        // A missing settings file is no fault and prints no settings; the same goes for the
        // protected file below.
        if (const fs::path file = check.data / "settings.json"; Files::Exists(file)) {
            ++check.files;
            settings = check.Object(file, Files::Read(file));
        }
        if (const fs::path file = check.data / "protected.bin"; Files::Exists(file)) {
            ++check.files;
            // A failure to unseal becomes a fault of this one file and leaves `credentials` empty,
            // so the report still comes out.
            try {
                credentials = check.Object(file, Unseal(Files::Read(file), Files::Read(argv[2])));
            } catch (const Error& error) {
                check.Fault(file, error.what());
            }
        }

        // Printing starts after the last check, so a run that an exception ends prints no partial
        // report.
        std::printf("files %d\n", check.files);
        for (const std::string& fault : check.faults) std::printf("fault %s\n", fault.c_str());
        for (const std::string& draft : check.drafts) std::printf("draft %s\n", draft.c_str());
        for (const auto& [key, value] : settings)
            std::printf("setting %s %s\n", std::string(key).c_str(), WriteJson(value).c_str());
        for (const auto& [key, value] : credentials) {
            // The digest covers the JSON text, so a string is hashed with its quotes. The first 16
            // hex digits, 8 bytes, are enough to tell whether a credential changed between two
            // runs.
            const std::string digest = ToHex(Sha256(AsBytes(WriteJson(value)))).substr(0, 16);
            std::printf("credential %s %s\n", std::string(key).c_str(), digest.c_str());
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
