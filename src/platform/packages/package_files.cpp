/*
 * Names a package's files, reads versions, reads and writes manifests, and writes bundle headers.
 * A signed manifest is the signature in hexadecimal, a newline and JSON text, and the signature
 * covers all that follows it. `ReadManifest` checks the signature before it parses, then compares
 * package and version; the loose functions handle the JSON alone.
 */
#include "platform/packages/package_files.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/crypto/ed25519.h"
#include "platform/json/record.h"

namespace Platform::PackageFiles {
namespace {

// An Ed25519 signature has 64 bytes, at two hexadecimal digits each.
constexpr size_t kSignatureDigits = 128;
constexpr size_t kLongestName = 80;
constexpr std::string_view kBundleMark = "HALMORA BUNDLE 1";

// Plain ranges do not depend on the locale, as `isalnum` does, and work for negative `char`
// values.
bool IsLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsSigned(std::string_view text, std::string_view signature, ByteSpan publicKey) {
    // Only lower-case digits pass, and the order of the tests keeps other text from reaching
    // `FromHex`.
    return signature.find_first_not_of("0123456789abcdef") == signature.npos &&
           Ed25519::Verify(AsBytes(text), FromHex(signature), publicKey);
}

}  // namespace

void RequirePlainName(std::string_view name) {
    const auto isPlain = [](char c) { return IsLetterOrDigit(c) || Contains(".-_", c); };
    // The empty test must precede `name[0]`. `1.0.2` passes, while `../x` fails on its first
    // character.
    if (name.empty() || name.size() > kLongestName || !IsLetterOrDigit(name[0]) ||
        !std::ranges::all_of(name, isPlain)) {
        throw FormatError("\"{}\" cannot name a package or a version",
                          DecodeUtf8(AsBytes(name.substr(0, kLongestName))));
    }
}

std::string VersionName(std::string_view package) { return fmt::format("{}.version", package); }

std::string ManifestName(std::string_view package, std::string_view version) {
    // Only the version is checked here; the package name goes in as given.
    RequirePlainName(version);
    return fmt::format("{}_{}.manifest", package, version);
}

std::string BundleName(std::string_view package, const BundleRecord& bundle) {
    return fmt::format("{}_{}.bundle", package, bundle.digest);
}

std::string LooseManifestName(std::string_view package) { return fmt::format("{}.loose", package); }

std::string ReadVersion(ByteSpan file) {
    // Trimming comes first, so `1.0.2` followed by a line break is still a plain name.
    std::string version = Trim(LoadText(file));
    RequirePlainName(version);
    return version;
}

Bytes WriteManifest(const Manifest& manifest, ByteSpan privateKey) {
    // The newline is part of the signed text, so removing it would spoil the signature. JSON
    // allows leading white space, so the reader can parse from the newline on.
    const std::string text = "\n" + WriteLooseManifest(manifest);
    return ToBytes(ToHex(Ed25519::Sign(AsBytes(text), privateKey)) + text);
}

std::shared_ptr<const Manifest> ReadManifest(ByteSpan file, ByteSpan publicKey, std::string_view package,
                                             std::string_view version) {
    const std::string name = ManifestName(package, version);
    const std::string_view text = AsChars(file);
    // The length is tested first because `substr` throws when it starts past the end.
    if (text.size() < kSignatureDigits ||
        !IsSigned(text.substr(kSignatureDigits), text.substr(0, kSignatureDigits), publicKey)) {
        throw FormatError("The signature of {} is not valid", name);
    }
    auto manifest = ReadLooseManifest(file.subspan(kSignatureDigits));
    // A valid signature does not show which version was asked for, so a signed manifest stored
    // under another version's name is refused here.
    if (manifest->Record().package != package || manifest->Version() != version) {
        throw FormatError("{} is the manifest of another package or version", name);
    }
    return manifest;
}

std::string WriteLooseManifest(const Manifest& manifest) { return WriteJson(ToJson(manifest.Record())); }

std::shared_ptr<const Manifest> ReadLooseManifest(ByteSpan file) {
    return std::make_shared<Manifest>(ParseRecord<ManifestRecord>(AsChars(file), "The manifest"));
}

Bytes BundleHeader(int64_t assetBytes) {
    Bytes header = ToBytes(kBundleMark);
    // The lowest byte goes first: 258 becomes 2, 1 and six zeros. With the 16 characters of the
    // mark that makes 24 bytes, so a smaller `kBundleHeaderSize` would cut the number off.
    for (int shift = 0; shift < 64; shift += 8) header.push_back(static_cast<uint8_t>(assetBytes >> shift));
    header.resize(kBundleHeaderSize);
    return header;
}

}  // namespace Platform::PackageFiles
