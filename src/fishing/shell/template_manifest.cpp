#include "fishing/shell/template_manifest.h"

#include "fishing/shell/asset.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;

void TemplateManifest::Parse() {
    const std::string text = Asset::LoadTextEx(AssetDefine::TemplateManifestAssetPath).value_or("");
    if (text.empty()) throw FormatError("Failed Parse {}", AssetDefine::TemplateManifestAssetPath);

    _fileMapping.clear();
    for (const std::string& line : Split(Replace(text, "\r", ""), '\n')) {
        const std::vector<std::string_view> fields = SplitViews(TrimView(line), '\t');
        if (fields.size() < 2 || fields[0].starts_with("//")) continue;
        if (!_fileMapping.emplace(fields[0], fields[1]).second) {
            throw KeyError("Found same template name : {}", fields[0]);
        }
    }
}

std::optional<std::string> TemplateManifest::TryGetValue(std::string_view key) const {
    const auto found = _fileMapping.find(key);
    return found == _fileMapping.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> TemplateManifest::GetIncludeNameKeyAssetPaths(std::string_view nameKey) const {
    std::vector<std::string> paths;
    for (const auto& [name, path] : _fileMapping) {
        if (Contains(path, nameKey)) paths.push_back(path);
    }
    return paths;
}

}  // namespace Fish
