/*
 * Turns text into characters that each carry their own style, and collects the links among them.
 * The reader goes through the text once: an opening tag changes the current state, a closing tag
 * undoes the latest change of its kind, and each character takes a snapshot of that state. Plain
 * text goes the same way with its tags left as characters. The result is moved out at the end, so
 * a reader serves one text.
 */
#include "platform/ui/text/markup.h"

#include "platform/core/color_text.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace Platform {
namespace {

constexpr size_t kMaxTagLength = 256;
constexpr float kMaxSize = 500;

class MarkupReader {
public:
    StyledText Read(std::string_view text, bool hasTags) {
        for (size_t offset = 0; offset < text.size();) {
            if (hasTags && text[offset] == '<' && SkipTag(text, offset)) continue;
            const char32_t code = NextCodePoint(text, offset);
            result.characters.push_back({code, result.sourceLength, Style()});
            // A code point above 0xFFFF takes two units in UTF-16.
            result.sourceLength += code > 0xFFFF ? 2 : 1;
            if (isInLink) ++result.links.back().length;
        }
        return std::move(result);
    }

private:
    TextStyle Style() const {
        TextStyle style;
        // The innermost entry counts even when it is empty, and then the label's own colour
        // applies, not that of an outer tag.
        if (!colors.empty()) style.color = colors.back();
        if (!sizes.empty()) style.size = sizes.back();
        if (bold > 0) style.face = FontStyle::Bold;
        if (italic > 0) style.face = style.face | FontStyle::Italic;
        return style;
    }

    bool SkipTag(std::string_view text, size_t& offset) {
        const std::string_view rest = text.substr(offset + 1, kMaxTagLength);
        const std::string_view tag = rest.substr(0, rest.find('>'));
        // Without a closing bracket within reach, the tag is all of the rest, and the `<` is shown
        // as text.
        if (tag.size() == rest.size()) return false;
        const std::string_view name = tag.substr(0, tag.find('='));
        // A tag without `=` is all name, so the start is held to the tag's end, past which
        // `substr` would throw.
        const std::string value = Trim(tag.substr(std::min(name.size() + 1, tag.size())), "\"' ");
        if (!(tag.starts_with('/') ? Close(ToLower(tag.substr(1))) : Open(ToLower(name), value))) return false;
        offset += tag.size() + 2;
        result.sourceLength += Length(tag) + 2;
        return true;
    }

    bool Open(const std::string& name, const std::string& value) {
        if (name == "b") {
            ++bold;
        } else if (name == "i") {
            ++italic;
        } else if (name == "color") {
            // An unreadable colour is pushed too, so that its closing tag does not pop an outer
            // one.
            colors.push_back(TryParseColor(value));
        } else if (name == "size") {
            const std::optional<float> size = TryParse<float>(value);
            // An empty optional compares as less than any number, so unreadable, zero and negative
            // sizes all leave the size open, while 900 becomes 500.
            sizes.push_back(size > 0.0f ? std::optional(std::min(*size, kMaxSize)) : std::nullopt);
        } else if (name == "link") {
            // Links do not nest: a second one opened inside the first takes over the counting, and
            // the first ends there.
            result.links.push_back({value, static_cast<int>(result.characters.size())});
            isInLink = true;
        } else {
            return false;
        }
        return true;
    }

    /// A tag that closes nothing is text.
    bool Close(const std::string& name) {
        if (name == "b" && bold > 0) {
            --bold;
        } else if (name == "i" && italic > 0) {
            --italic;
        } else if (name == "color" && !colors.empty()) {
            colors.pop_back();
        } else if (name == "size" && !sizes.empty()) {
            sizes.pop_back();
        } else {
            return name == "link" && std::exchange(isInLink, false);
        }
        return true;
    }

    StyledText result;
    int bold = 0;
    int italic = 0;
    std::vector<std::optional<Color>> colors;
    std::vector<std::optional<float>> sizes;
    bool isInLink = false;
};

}  // namespace

StyledText ReadPlainText(std::string_view text) { return MarkupReader().Read(text, false); }
StyledText ReadMarkup(std::string_view text) { return MarkupReader().Read(text, true); }

}  // namespace Platform
