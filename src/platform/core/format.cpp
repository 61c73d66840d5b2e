/*
 * Fills the numbered items of a pattern that is known only at run time. FormatWith scans once from
 * left to right, copies plain text, and hands what stands between two braces to Expand, which
 * takes it apart with CutAt. Expand reports an unusable item as an empty optional, which
 * FormatWith turns into a FormatError.
 */
#include "platform/core/format.h"

#include "platform/core/text.h"

namespace Platform {
namespace {

/// Cuts the text at the first separator, and gives what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const size_t found = text.find(separator);
    if (found == text.npos) return std::nullopt;
    const std::string_view rest = text.substr(found + 1);
    text = text.substr(0, found);
    return rest;
}

/// The text for what stands between two braces, or none when that is not a usable item.
std::optional<std::string> Expand(std::string_view item, std::span<const FormatArgument> arguments) {
    // The form is cut off first, so that a comma inside it is not taken for a width. "0,5:D2"
    // leaves "0,5" with the form "D2", then "0" with the width 5.
    const std::string_view form = CutAt(item, ':').value_or("");
    const auto width = TryParse<int16_t>(CutAt(item, ',').value_or("0"));
    const auto index = TryParse<size_t>(item);
    if (!width || !index || *index >= arguments.size()) return std::nullopt;

    const std::string text = arguments[*index].In(form);
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = pattern[i];
        if (next != '{' && next != '}') {
            text += next;
        } else if (pattern.substr(i + 1).starts_with(next)) {
            text += pattern[++i];
        } else {
            // A lone '}' gets npos as its end, and so fails in the same way as a '{' that is never
            // closed.
            const size_t end = next == '{' ? pattern.find('}', i) : pattern.npos;
            const auto item =
                end == pattern.npos ? std::nullopt : Expand(pattern.substr(i + 1, end - i - 1), arguments);
            if (!item) throw FormatError("\"{}\" cannot be filled at {} from {} values", pattern, i, arguments.size());
            text += *item;
            // The loop's own step then moves past the closing brace.
            i = end;
        }
    }
    return text;
}

}  // namespace Platform
