#include "platform/core/text.h"

#include <algorithm>
#include <charconv>

#include "platform/core/error.h"

namespace Platform {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

bool IsSurrogate(char32_t point) { return point >= 0xD800 && point <= 0xDFFF; }
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

/// `find` gives the next separator at or after an offset; each separator is `width` bytes long.
template <class Piece, class Find>
std::vector<Piece> Pieces(std::string_view text, size_t width, EmptyPieces empty, Find find) {
    std::vector<Piece> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(find(start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + width;
    }
    return pieces;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    for (size_t next = 0; !text.empty() && IsBlank(NextCodePoint(text, next)); next = 0) text.remove_prefix(next);
    return text;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty()) {
        size_t last = text.size() - 1;
        while (last > 0 && IsContinuation(text[last])) --last;
        size_t end = last;
        if (!IsBlank(NextCodePoint(text, end)) || end != text.size()) break;
        text = text.substr(0, last);
    }
    return text;
}

std::string Padding(std::string_view text, int width, char fill) {
    const int length = Length(text);
    return std::string(width > length ? width - length : 0, fill);
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    const auto lead = static_cast<uint8_t>(text[offset++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    // The range of the second byte rules out overlong forms, surrogates and values beyond Unicode.
    uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t point = lead & (0x3F >> following);
    for (; following > 0; --following, ++offset, low = 0x80, high = 0xBF) {
        const uint8_t byte = offset < text.size() ? text[offset] : 0;
        if (byte < low || byte > high) return kReplacementCharacter;
        point = point << 6 | (byte & 0x3F);
    }
    return point;
}

void AppendCodePoint(std::string& text, char32_t point) {
    if (IsSurrogate(point) || point > 0x10FFFF) point = kReplacementCharacter;
    constexpr uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
    text += static_cast<char>(kLeads[following] | point >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (point >> (6 * following) & 0x3F));
}

std::string DecodeUtf8(ByteSpan bytes) {
    const std::string_view raw = AsChars(bytes);
    std::string text;
    size_t copied = 0;
    for (size_t offset = 0; offset < raw.size();) {
        const size_t start = offset;
        if (NextCodePoint(raw, offset) != kReplacementCharacter) continue;
        text += raw.substr(copied, start - copied);
        AppendCodePoint(text, kReplacementCharacter);
        copied = offset;
    }
    text += raw.substr(copied);
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string LoadText(ByteSpan bytes) { return DecodeUtf8(AsBytes(WithoutByteOrderMark(AsChars(bytes)))); }

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t point = NextCodePoint(text, offset);
        if (point < 0x10000) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string points;
    for (size_t offset = 0; offset < text.size();) points += NextCodePoint(text, offset);
    return points;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        const bool startsPair = (point & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00;
        if (startsPair) point = 0x10000 + ((point & 0x3FF) << 10 | (units[++i] & 0x3FF));
        AppendCodePoint(text, point);
    }
    return text;
}

std::string ToUtf8(std::u32string_view points) {
    std::string text;
    for (char32_t point : points) AppendCodePoint(text, point);
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();) length += NextCodePoint(text, offset) < 0x10000 ? 1 : 2;
    return length;
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, Length(text) - std::max(start, 0));
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u16string units = ToUtf16(text);
    if (start < 0 || count < 0 || std::ssize(units) - start < count) {
        throw IndexError("{} characters from {} lie outside a text of {}", count, start, units.size());
    }
    return ToUtf8(std::u16string_view(units).substr(start, count));
}

int IndexOf(std::string_view text, std::string_view part, int start) {
    const std::u16string units = ToUtf16(text);
    if (start < 0 || start > std::ssize(units)) {
        throw IndexError("Index {} is outside a text of {}", start, units.size());
    }
    const size_t found = units.find(ToUtf16(part), start);
    return found == kNowhere ? -1 : static_cast<int>(found);
}

int LastIndexOf(std::string_view text, std::string_view part) {
    const size_t found = text.rfind(part);
    return found == kNowhere ? -1 : Length(text.substr(0, found));
}

std::string PadLeft(std::string_view text, int width, char fill) { return Padding(text, width, fill).append(text); }

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    if (separator.empty()) throw ArgumentError("A separator cannot be empty");
    return Pieces<std::string>(text, separator.size(), empty, [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    return Pieces<std::string>(text, 1, empty, [&](size_t from) { return text.find_first_of(separators, from); });
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    return Pieces<std::string_view>(text, 1, EmptyPieces::Keep,
                                    [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

bool IsBlank(char32_t point) {
    if (point < 0x80) return point == ' ' || (point >= '\t' && point <= '\r');
    return point == 0x85 || point == 0xA0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200A) ||
           point == 0x2028 || point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

bool IsBlank(std::string_view text) { return WithoutLeadingBlanks(text).empty(); }

std::string_view TrimView(std::string_view text) { return WithoutTrailingBlanks(WithoutLeadingBlanks(text)); }
std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
std::string TrimStart(std::string_view text) { return std::string(WithoutLeadingBlanks(text)); }
std::string TrimEnd(std::string_view text) { return std::string(WithoutTrailingBlanks(text)); }

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return std::string(text.substr(0, last == kNowhere ? 0 : last + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) throw ArgumentError("The text to replace cannot be empty");
    const auto find = [&](size_t offset) { return text.find(from, offset); };
    return Join(Pieces<std::string_view>(text, from.size(), EmptyPieces::Keep, find), to);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ToHex(ByteSpan bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Bytes FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) throw FormatError("Hexadecimal text has an odd number of digits");
    Bytes bytes(digits.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = digits.data() + 2 * i;
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            throw FormatError("Hexadecimal text has a bad digit near position {}", 2 * i);
        }
    }
    return bytes;
}

}  // namespace Platform
