#pragma once

#include <string>
#include <string_view>

#include "pack/pack.h"
#include "platform/packages/packages.h"
#include "support/temp_dir.h"

namespace Testing {

/// A real package, packed and signed from files that the test writes.
///
///     TestPackage content("VaDodivur");
///     content.Write("Assets/UI/Door.template", R"({"name": "Door"})");
///     const Ref<Package> package = content.Open();    // `Packages::Find` gives it too
///
/// To test an update, `Pack` it and serve `Remote()`. Tags are "base" unless `SetRules` says otherwise.
class TestPackage {
public:
    explicit TestPackage(std::string name);

    /// Adds or replaces the file at a location. SVG becomes PNG, as in the content build.
    TestPackage& Write(std::string_view location, std::string_view content);
    /// Adds a file or a whole folder from disk.
    TestPackage& Add(std::string location, const std::string& path);
    /// The "rules" of its package.json.
    TestPackage& SetRules(std::string_view jsonArray);

    /// Packs what it now holds into `Remote()`, as the current version; earlier versions stay. Throws for bad content.
    Platform::ManifestRecord Pack();
    std::string Remote() const { return root / "remote"; }

    /// Packs it and opens it as a built-in package, in place of any of that name. Every asset is at hand.
    Platform::Ref<Platform::Package> Open();

    /// For a package that fetches `Remote()` from these addresses.
    Platform::PackageParameters HostParameters(const std::string& mainUrl, const std::string& fallbackUrl) const;

    /// In hex; the same for every package of one test. It is the "packageKey" of the test's deployment.
    static std::string PublicKey();

private:
    std::string name;
    TempDir root;
    std::vector<Pack::Mount> additions;
};

/// Opens a package of the built sample content from its loose files. The test program must depend on the `content`
/// target: say `add_dependencies(${target} content)` in its extras.cmake.
Platform::Ref<Platform::Package> OpenSamplePackage(const std::string& name);

/// Runs posted work until the operation has ended, and tells whether it succeeded. Throws when it never ends.
bool Completes(const Platform::Ref<Platform::Operation>& operation);

}  // namespace Testing
