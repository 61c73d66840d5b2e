#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fishing/config/cell.h"
#include "fishing/config/raw_table.h"

// The configuration files, as the shell hands them in. A missing one throws `IoError`.
namespace Fish::Tables {

inline constexpr std::string_view kConfigFolder = "Config";

std::string ReadText(std::string_view file, std::string_view folder = kConfigFolder);
std::string ReadTextAt(std::string_view assetPath);
RawTable ReadTable(std::string_view file, std::string_view folder = kConfigFolder);

/// A line of a tab-separated file whose cells go by position.
struct Line {
    std::string_view text;
    uint32_t number;  ///< Counted from 1.
    const Origin& origin;

    /// Throws `FormatError` when the line has no such cell.
    Cell operator[](uint32_t column) const;
};

/// Visits every line of a file's text, with each CR dropped.
void ForEachLine(std::string_view file, std::string text, const std::function<void(const Line&)>& visit);

}  // namespace Fish::Tables
