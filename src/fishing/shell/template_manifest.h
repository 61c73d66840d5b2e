#pragma once

#include <vector>

#include "fishing/vocabulary.h"
#include "platform/core/ordered_map.h"

namespace Fish {

namespace AssetDefine {

inline constexpr char BuildFileAssetPath[] = "Assets/GameRes/Config/build.bytes";
inline constexpr char TemplateManifestAssetPath[] = "Assets/GameRes/Config/TemplateManifest.bytes";

}  // namespace AssetDefine

/// Where the templates of fish and effects lie, by their names. Each line of its file is a name, a tab and a path.
class TemplateManifest {
public:
    /// Reads the file of the base package. Throws when it is missing or empty, and at a name that comes twice; the
    /// entries before that one stay.
    void Parse();

    std::optional<std::string> TryGetValue(std::string_view key) const;
    /// The paths that contain the text, in the file's order.
    std::vector<std::string> GetIncludeNameKeyAssetPaths(std::string_view nameKey) const;

private:
    Platform::OrderedMap<std::string, std::string> _fileMapping;
};

}  // namespace Fish
