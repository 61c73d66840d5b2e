/*
 * Reads a package's rules and decides from them how each file is tagged, bundled and named. The
 * constructor parses the JSON and checks it strictly, keeping the rules in the order listed. `For`
 * then starts from defaults and lets each matching rule alter the treatment, so later rules build
 * on or override earlier ones. It changes no state and can be asked about any location.
 */
#include "pack/rules.h"

#include <fnmatch.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

using namespace Platform;

namespace Pack {
namespace {

void RequireKnownMembers(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& member : AsObject(json)) {
        const std::string_view key = member.key();
        // Refusing unknown members turns a misspelt one into an error; it would otherwise be
        // ignored without a word.
        if (std::ranges::find(known, key) == known.end()) throw FormatError("\"{}\" means nothing here", key);
    }
}

std::vector<std::string> Texts(const Json& json) {
    std::vector<std::string> texts;
    for (const Json& item : AsArray(json)) texts.push_back(AsString(item));
    return texts;
}

/// The location itself, or the outermost folder around it, that fits the pattern.
std::optional<std::string> MatchedPart(const std::string& pattern, const std::string& location) {
    std::optional<std::string> matched;
    for (std::string part = location; !part.empty(); part = FolderOf(part)) {
        if (fnmatch(pattern.c_str(), part.c_str(), 0) == 0) matched = part;
    }
    return matched;
}

/// A loaded asset knows only its file name, so a script's carries its whole path.
std::string ScriptLocation(const std::string& root, const std::string& location) {
    // With the root "lua", "lua/ai/cat.lua" becomes "lua/lua.ai.cat.lua.bytes".
    return root + "/" + Replace(location, "/", ".") + ".bytes";
}

}  // namespace

Rules::Rules(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // This stays outside the `try`, as the parser is given the file's name itself; errors from
    // `Read` have yet to get it.
    const Json json = ParseJson(Files::ReadText(file), file.string());
    try {
        Read(json, folder);
    } catch (const Error& error) {
        throw FormatError("{}: {}", file.string(), error.what());
    }
}

void Rules::Read(const Json& json, const std::filesystem::path& folder) {
    RequireKnownMembers(json, {"name", "folders", "rules"});
    packageName = AsString(RequireMember(json, "name"));
    for (const auto& mount : AsObject(RequireMember(json, "folders"))) {
        // The paths are relative to the content folder. The weak form of `canonical` does not fail
        // when one does not exist.
        mounts.push_back(
            {std::filesystem::weakly_canonical(folder / std::string_view(mount.key())), AsString(mount.value())});
    }
    if (const Json* listed = FindMember(json, "rules")) {
        for (const Json& rule : AsArray(*listed)) rules.push_back(ReadRule(rule));
    }
}

Rules::Rule Rules::ReadRule(const Json& json) {
    RequireKnownMembers(json, {"match", "tags", "moreTags", "bundle", "scripts"});
    Rule rule{.match = AsString(RequireMember(json, "match"))};
    // An absent list differs from an empty one: "tags": [] removes the tags given so far, while no
    // "tags" keeps them.
    if (const Json* tags = FindMember(json, "tags")) rule.tags = Texts(*tags);
    if (const Json* tags = FindMember(json, "moreTags")) rule.moreTags = Texts(*tags);
    if (const Json* scripts = FindMember(json, "scripts")) rule.scripts = AsBool(*scripts);
    if (const Json* bundle = FindMember(json, "bundle")) {
        if (*bundle == "file")
            rule.bundling = Bundling::File;
        else if (*bundle == "folder")
            rule.bundling = Bundling::Folder;
        else if (*bundle == "tree")
            rule.bundling = Bundling::Tree;
        else
            throw FormatError("\"bundle\" is \"file\", \"folder\" or \"tree\", not {}", WriteJson(*bundle));
    }
    return rule;
}

Treatment Rules::For(const std::string& location) const {
    // A file that no rule matches has no tags, shares a bundle with its folder and is loaded from
    // where it lies.
    Treatment treatment{.bundle = FolderOf(location), .location = location};
    for (const Rule& rule : rules) {
        const auto matched = MatchedPart(rule.match, location);
        if (!matched) continue;
        // The order matters: "tags" replaces what earlier rules gave, then "moreTags" adds to it.
        // After tags a and moreTags b, a file has a and b; a later rule with tags c leaves only c.
        if (rule.tags) treatment.tags = *rule.tags;
        treatment.tags.insert(treatment.tags.end(), rule.moreTags.begin(), rule.moreTags.end());
        if (rule.scripts && location.ends_with(".lua")) treatment.location = ScriptLocation(*matched, location);
        switch (rule.bundling) {
            // A rule that says nothing about bundles keeps the choice of an earlier one.
            case Bundling::Unchanged: break;
            case Bundling::File: treatment.bundle = location; break;
            case Bundling::Folder: treatment.bundle = FolderOf(location); break;
            // All files below the matched folder share this bundle. If the pattern fits only the
            // file itself, the file gets a bundle of its own.
            case Bundling::Tree: treatment.bundle = *matched; break;
        }
    }
    return treatment;
}

std::string FolderOf(std::string_view location) {
    const size_t slash = location.rfind('/');
    // A location without a slash gives an empty string, which is what ends the loop in
    // `MatchedPart`.
    return std::string(location.substr(0, slash == location.npos ? 0 : slash));
}

}  // namespace Pack
