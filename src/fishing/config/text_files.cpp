#include "fishing/config/text_files.h"

#include "fishing/config/ports.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace Fish::Tables {

using namespace Platform;

namespace {

std::string Present(std::optional<std::string> text, std::string_view file) {
    if (!text) throw IoError("The configuration file {} is missing", file);
    return std::move(*text);
}

}  // namespace

std::string ReadText(std::string_view file, std::string_view folder) {
    const auto& load = ConfigPorts::Get().loadText;
    return Present(load ? load(file, folder) : std::nullopt, file);
}

std::string ReadTextAt(std::string_view assetPath) {
    const auto& load = ConfigPorts::Get().loadTextEx;
    return Present(load ? load(assetPath) : std::nullopt, assetPath);
}

RawTable ReadTable(std::string_view file, std::string_view folder) { return RawTable(file, ReadText(file, folder)); }

Cell Line::operator[](uint32_t column) const {
    const auto cells = SplitViews(text, '\t');
    if (column >= cells.size()) throw FormatError("{}: the line has no such cell", origin.Place(number, column));
    return Cell(cells[column], &origin, number, column);
}

void ForEachLine(std::string_view file, std::string text, const std::function<void(const Line&)>& visit) {
    std::erase(text, '\r');
    const Origin origin{std::string(file)};
    for (uint32_t number = 1; const std::string_view line : SplitViews(text, '\n')) visit({line, number++, origin});
}

}  // namespace Fish::Tables
