#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "fishing/config/ports.h"

namespace Testing {

/// Serves the fishing game's configuration from memory while it lives. A file that was not set has no rows.
class ConfigFiles {
public:
    ConfigFiles() {
        Fish::ConfigPorts::Get().loadText = [this](std::string_view file, std::string_view) { return Text(file); };
        Fish::ConfigPorts::Get().loadTextEx = [this](std::string_view path) { return Text(path); };
    }
    ConfigFiles(const ConfigFiles&) = delete;
    ~ConfigFiles() { Fish::ConfigPorts::Get() = {}; }

    void Set(const std::string& file, std::string text) { texts[file] = std::move(text); }
    void Remove(const std::string& file) { texts[file] = std::nullopt; }

    /// For legibility, a blank stands for a tab.
    void SetTable(const std::string& file, std::string text) {
        std::ranges::replace(text, ' ', '\t');
        Set(file, std::move(text));
    }

private:
    std::optional<std::string> Text(std::string_view file) const {
        const auto found = texts.find(file);
        return found == texts.end() ? "key\tvalue\n" : found->second;
    }

    std::map<std::string, std::optional<std::string>, std::less<>> texts{{"cj_public", "{}"}, {"cj_boss_idmap", "[]"}};
};

}  // namespace Testing
