/*
 * Estimates how deep a page nests by scanning its tags once and keeping a stack of open names,
 * without building a tree. Scanning stops as soon as the stack passes the limit.
 */
#include "platform/media/html_depth.h"

#include <algorithm>

#include "platform/core/text.h"

namespace Platform {

namespace {

/// These have no content, or are closed by the next of their kind, so pages leave thousands of them open.
constexpr std::string_view kNeverPileUp[] = {"a",    "area",   "br", "col",  "dd",   "dt",     "embed", "hr",
                                             "img",  "input",  "li", "link", "meta", "option", "p",     "param",
                                             "path", "source", "td", "th",   "tr",   "wbr"};

// Expects lowercase text just after the bracket. "div class" gives "div", while comments and
// doctypes start with no letter and give an empty name.
std::string_view NameAt(std::string_view text) {
    if (text.empty() || text[0] < 'a' || text[0] > 'z') return {};
    return text.substr(0, text.find_first_of(" \t\r\n/<>"));
}

}  // namespace

bool NestsDeeperThan(std::string_view html, size_t limit) {
    const std::string lower = ToLower(html);
    // The stack holds views into this lowered copy, so it must outlive them.
    const std::string_view text = lower;
    std::vector<std::string_view> open;
    for (size_t at = text.find('<'); at != text.npos && open.size() <= limit; at = text.find('<', at + 1)) {
        const bool closes = text.substr(at).starts_with("</");
        const std::string_view name = NameAt(text.substr(at + 1 + closes));
        // Inside a script, a '<' may be an operator or part of a string, so only its closing tag
        // counts.
        const bool isInScript = !open.empty() && open.back() == "script";
        if (name.empty() || (isInScript && !(closes && name == "script"))) continue;

        if (closes) {
            // Closes the nearest match and all opened within it: with div, b, i open, "</b>"
            // leaves div. An unmatched closing tag changes nothing.
            const auto opened = std::find(open.rbegin(), open.rend(), name);
            if (opened != open.rend()) open.erase(std::next(opened).base(), open.end());
        } else if (std::ranges::count(kNeverPileUp, name) == 0) {
            open.push_back(name);
        }
    }
    return open.size() > limit;
}

}  // namespace Platform
