#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace Pack {

/// How one file is packed.
struct Treatment {
    std::vector<std::string> tags;
    std::string bundle;
    std::string location;  ///< Where it is loaded from, which differs from where it lies only for a script.
};

/// A folder or file on disk, and the location that it stands for.
struct Mount {
    std::filesystem::path path;
    std::string location;
};

/// A package's "package.json": its name, which folders it holds, and how their files are tagged and bundled.
class Rules {
public:
    static constexpr std::string_view kFileName = "package.json";

    /// Reads the rules of a content folder. Throws, naming the file, when they are missing or malformed.
    explicit Rules(const std::filesystem::path& folder);

    const std::string& PackageName() const { return packageName; }
    const std::vector<Mount>& Mounts() const { return mounts; }

    /// Applies every rule that matches, in order.
    Treatment For(const std::string& location) const;

private:
    enum class Bundling { Unchanged, File, Folder, Tree };

    struct Rule {
        std::string match;
        std::optional<std::vector<std::string>> tags;
        std::vector<std::string> moreTags;
        Bundling bundling = Bundling::Unchanged;
        bool scripts = false;
    };

    void Read(const Platform::Json& json, const std::filesystem::path& folder);
    static Rule ReadRule(const Platform::Json& json);

    std::string packageName;
    std::vector<Mount> mounts;
    std::vector<Rule> rules;
};

/// The location less its last segment.
std::string FolderOf(std::string_view location);

}  // namespace Pack
