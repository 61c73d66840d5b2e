/*
 * Turns the command line into options for `Pack::Build`, and can instead make a signing key. `Run`
 * declares the options, parses them, and then either makes the key and stops or builds the
 * package, writes the optional stamp and prints a summary. Failures travel as exceptions to
 * `main`, which turns them into a message and an exit code.
 */
#include <CLI/CLI.hpp>

#include "pack/pack.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/crypto/ed25519.h"

using namespace Platform;

namespace {

Bytes ReadKey(const Path& file) {
    const std::string digits = Trim(Files::ReadText(file));
    // A key is 32 bytes, written as exactly 64 lower-case hexadecimal digits. White space around
    // them is trimmed first, so a final newline does no harm.
    if (digits.size() != 64 || digits.find_first_not_of("0123456789abcdef") != digits.npos) {
        throw FormatError("{} is not a key; --make-key makes one", file.string());
    }
    return FromHex(digits);
}

/// A key that exists is kept: everything signed with it would otherwise be refused.
void MakeKey(const std::string& file) {
    Files::CreateSecret(file, AsBytes(ToHex(Ed25519::Generate().privateKey)));
    // The public key is worked out from the file as read back, not from the pair just generated,
    // so it also fits a key that was there before.
    Files::WriteText(file + ".pub", ToHex(Ed25519::PublicKeyOf(ReadKey(file))));
}

Pack::Mount ReadAddition(const std::string& argument) {
    // The first "=" divides the two, so a path may contain one but a location may not: "a=b=c"
    // adds the path "b=c" at "a".
    const size_t sign = argument.find('=');
    if (sign == argument.npos) throw ArgumentError("--add takes LOCATION=PATH, not \"{}\"", argument);
    return {argument.substr(sign + 1), argument.substr(0, sign)};
}

void WriteStamp(const std::string& stamp, const Pack::Result& result) {
    // Make splits names at spaces unless they are escaped. Absolute paths keep the rule valid from
    // whatever folder make runs in.
    const auto escaped = [](const Path& path) { return Replace(std::filesystem::absolute(path).string(), " ", "\\ "); };
    std::string rule = escaped(stamp) + ":";
    // Each input goes on a line of its own; the backslash before the line break continues the
    // rule.
    for (const Path& input : result.inputs) rule += " \\\n  " + escaped(input);
    Files::WriteText(stamp + ".d", rule + "\n");
    // The stamp is the rule's target, so it is written after the rule file.
    Files::WriteText(stamp, result.manifest.version);
}

void Run(CLI::App& app, int argc, char** argv) {
    Pack::Options options;
    std::string keyFile, newKeyFile, stamp;
    std::vector<std::string> additions;
    bool quiet = false;

    auto* folder = app.add_option("folder", options.folder, "A content folder, with its package.json")
                       ->check(CLI::ExistingDirectory);
    auto* key = app.add_option("--key", keyFile, "The private key to sign with");
    // Whatever goes to a server has a signed manifest, so the parser refuses this option without a
    // key.
    auto* out = app.add_option("--out", options.out, "Write the package here: a platform folder of the content server")
                    ->needs(key);
    app.add_flag("--prune", options.prune, "Delete the package's earlier versions from there")->needs(out);
    app.add_option("--loose", options.loose, "Write the assets here as plain files");
    app.add_option("--version", options.version, "The version; by default, a digest of the content");
    // An option that fills a vector would otherwise take all the values after it, the content
    // folder included. With one value for each use, "--add a=b folder" parses as meant.
    app.add_option("--add", additions, "LOCATION=PATH: a file or folder to add, in place of what is there")
        ->allow_extra_args(false);
    app.add_option("--built-in", options.builtIn, "The read-only data folder, whose resources templates may name");
    app.add_option("--cache", options.pictureCache, "Keep drawn SVG files here, for the next run");
    app.add_option("--stamp", stamp, "Write the version to this file, and a make rule of the inputs to its .d");
    app.add_flag("--quiet", quiet, "Print only errors");
    app.add_option("--make-key", newKeyFile, "Make this private key, if there is none, and its public .pub")
        ->excludes(folder);
    app.parse(argc, argv);

    if (!newKeyFile.empty()) return MakeKey(newKeyFile);
    // The parser cannot simply require the folder, as `--make-key` excludes it, so its absence is
    // caught here.
    if (options.folder.empty()) throw ArgumentError("Name a content folder; --help says more");
    if (!keyFile.empty()) options.privateKey = ReadKey(keyFile);
    std::ranges::transform(additions, std::back_inserter(options.additions), ReadAddition);

    // This runs even when no output was named, which is how a plain call checks the content.
    const Pack::Result result = Pack::Build(options);
    if (!stamp.empty()) WriteStamp(stamp, result);
    if (quiet) return;
    const ManifestRecord& manifest = result.manifest;
    fmt::print("{} {}: {} assets in {} bundles\n", manifest.package, manifest.version, manifest.assets.size(),
               manifest.bundles.size());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Builds and signs a package from a content folder. Without --out or --loose it only checks.",
                 "halmora-pack");
    try {
        Run(app, argc, argv);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // Help arrives as an exception too, and must be caught before the general handler, which
        // would report it as a failure. `exit` prints the text and gives the code.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "halmora-pack: {}\n", error.what());
        return 1;
    }
}
