#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Fish {

/// What the tables need of the shell and of the table runtime. It starts as the shell fills it.
struct ConfigPorts {
    /// A file by its short name, or nothing when it is missing.
    std::function<std::optional<std::string>(std::string_view fileName, std::string_view folder)> loadText;
    /// A file by its full asset path, or nothing when it is missing.
    std::function<std::optional<std::string>(std::string_view assetPath)> loadTextEx;
    /// The language setting: "CN", "TW" or "EN".
    std::function<std::string()> language;
    /// Reads the movement classes, the paths and the tracks, in that order.
    std::function<void()> initTableRuntime;

    static ConfigPorts& Get();
};

}  // namespace Fish
