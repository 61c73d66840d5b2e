#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

// Text is UTF-8, and nothing here depends on the locale. A length or an index "in characters" counts UTF-16 units, as
// the servers and the scripts do; every invalid byte sequence counts as one U+FFFD.
namespace Platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the code point at the byte `offset`, which must lie inside the text, and moves the offset past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
/// A surrogate, or a value beyond Unicode, is appended as U+FFFD.
void AppendCodePoint(std::string& text, char32_t point);

/// The bytes as valid text. A byte-order mark stays.
std::string DecodeUtf8(ByteSpan bytes);
std::string_view WithoutByteOrderMark(std::string_view text);
/// The content of a text file: valid, and without its byte-order mark.
std::string LoadText(ByteSpan bytes);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(std::u32string_view points);

/// The length in characters.
int Length(std::string_view text);

/// A range in characters. Throws `IndexError` unless all of it lies inside the text. Half a pair becomes U+FFFD.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int count);

/// The position in characters, or -1.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);

/// Fills the text up to a width in characters.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline bool Contains(std::string_view text, char part) { return text.find(part) != text.npos; }
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

enum class EmptyPieces { Keep, Drop };

/// The pieces between separators. An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
/// Splits at each of the ASCII characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyPieces empty = EmptyPieces::Keep);
/// As `Split`, without copies: the pieces point into the text.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
/// Lines end at "\n", "\r\n" or "\r". The end of the last line starts no further one.
std::vector<std::string> SplitLines(std::string_view text);

template <class Texts = std::initializer_list<std::string_view>>
std::string Join(const Texts& pieces, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& piece : pieces) {
        joined.append(before).append(piece);
        before = separator;
    }
    return joined;
}

/// Unicode white space, such as the ideographic space.
bool IsBlank(char32_t point);
/// Empty, or white space only.
bool IsBlank(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// As `Trim`, without a copy.
std::string_view TrimView(std::string_view text);

/// These remove any of the given ASCII characters in place of white space.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// Replaces every occurrence, left to right. Throws `ArgumentError` when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters have a case here.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Two lower-case digits for each byte.
std::string ToHex(ByteSpan bytes);
/// Takes either case. Throws `FormatError`.
Bytes FromHex(std::string_view digits);

}  // namespace Platform
