/*
 * Turns a colour name into its hexadecimal digits, then widens every accepted form to eight digits
 * and reads those as four bytes.
 */
#include "platform/core/color_text.h"

#include <string>

#include "platform/core/text.h"

namespace Platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"},    {"white", "#fff"},     {"grey", "#808080"},   {"gray", "#808080"},  {"red", "#f00"},
    {"green", "#008000"}, {"lime", "#0f0"},      {"blue", "#00f"},      {"yellow", "#ff0"},   {"cyan", "#0ff"},
    {"magenta", "#f0f"},  {"orange", "#ffa500"}, {"purple", "#800080"}, {"brown", "#a52a2a"}, {"clear", "#0000"},
};

}  // namespace

std::optional<Color> TryParseColor(std::string_view text) {
    for (const auto& [name, digits] : kNamedColors) {
        if (EqualsIgnoreCase(text, name)) text = digits;
    }
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return std::nullopt;

    std::string digits;
    // The size includes the "#", so up to four digits are doubled: "#0f8" becomes "00ff88", and
    // the next line makes it opaque. Other lengths, such as two or five digits, miss eight and are
    // refused below.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return std::nullopt;
    const Bytes bytes = FromHex(digits);
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace Platform
