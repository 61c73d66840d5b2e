/*
 * Turns the text of table cells into typed values and lists. Try reports unreadable text as no
 * value, and As builds on it to throw an error that names the place. Split and List share one way
 * of cutting text, and their pieces are cells themselves, so nested formats are read by splitting
 * again.
 */
#include "fishing/config/cell.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/numbers.h"

namespace Fish::Tables {

using namespace Platform;

namespace {

// Empty pieces are visited too: "a,,b" gives three pieces, and an empty text gives one empty
// piece. A text with n separators thus always gives n + 1 visits.
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit visit) {
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        visit(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    visit(text);
}

/// The digits before the point may be grouped, as in "1,200.5".
std::optional<float> TryFloat(std::string_view text) {
    if (const auto plain = TryParse<float>(text)) return plain;
    const std::string_view whole = text.substr(0, text.find_first_of(".eE"));
    // A comma ahead of the first digit can't be grouping, so ",5" is refused. Without a comma,
    // find gives npos, which is never the smaller, and the text goes on.
    if (whole.find(',') < whole.find_first_of("0123456789")) return std::nullopt;
    std::string ungrouped(whole);
    std::erase(ungrouped, ',');
    // For "1,200.5" the whole part "1,200" becomes "1200", and ".5" is put back before parsing.
    // Commas after the point are not removed.
    return TryParse<float>(ungrouped.append(text.substr(whole.size())));
}

// A bool is read through int32_t, so its error asks for a 32-bit integer as well.
template <class T>
constexpr std::string_view kWanted = std::same_as<T, float>     ? "a number"
                                     : std::same_as<T, int64_t> ? "a 64-bit integer"
                                                                : "a 32-bit integer";

}  // namespace

std::string Origin::Place(uint32_t line, uint32_t column) const {
    // A column beyond the header has no name, so its position is given instead, counted from 1.
    return column < header.size() ? Place(line, header[column])
                                  : fmt::format("{}, line {}, column {}", file, line, column + 1);
}

std::string Origin::Place(uint32_t line, std::string_view column) const {
    return fmt::format("{}, line {}, column \"{}\"", file, line, column);
}

std::string Cell::Place() const { return origin ? origin->Place(line, column) : "Text"; }

template <CellValue T>
std::optional<T> Cell::Try() const {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        const auto number = Try<int32_t>();
        // Only 1 is true. Any other integer is false, and text that isn't an integer has no value.
        return number ? std::optional(*number == 1) : std::nullopt;
    } else if constexpr (std::same_as<T, float>) {
        return TryFloat(text);
    } else {
        return TryParse<T>(text);
    }
}

template <CellValue T>
T Cell::As() const {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else {
        if (const auto value = Try<T>()) return *value;
        throw FormatError("{}: \"{}\" is not {}", Place(), text, kWanted<T>);
    }
}

template <CellValue T>
std::vector<T> Cell::List(char separator, ListRule rule) const {
    std::vector<T> list;
    if (rule.emptyCellIsEmptyList && Empty()) return list;
    // One more than the separators is the most that can be added; skipped or dropped pieces only
    // make the list shorter.
    list.reserve(std::ranges::count(text, separator) + 1);
    ForEachPiece(text, separator, [&](std::string_view pieceText) {
        const Cell piece(pieceText, origin, line, column);
        if (rule.skipsEmptyPieces && piece.Empty()) return;
        // For "1,x,3" read as integers, Fails throws at "x", IsZero gives {1, 0, 3}, and otherwise
        // the piece is dropped, giving {1, 3}.
        if (rule.badPiece == ListRule::BadPiece::Fails) {
            list.push_back(piece.As<T>());
        } else if (const auto value = piece.Try<T>(); value || rule.badPiece == ListRule::BadPiece::IsZero) {
            list.push_back(value.value_or(T()));
        }
    });
    return list;
}

std::vector<Cell> Cell::Split(char separator) const {
    std::vector<Cell> pieces;
    // Each piece keeps the cell's origin, line and column, so an error in a piece still points to
    // its cell.
    ForEachPiece(text, separator, [&](std::string_view piece) { pieces.emplace_back(piece, origin, line, column); });
    return pieces;
}

std::vector<Cell> Cell::SplitAtLeast(char separator, size_t count) const {
    auto pieces = Split(separator);
    // Only a lower bound: surplus pieces are returned, and the caller decides about them.
    if (pieces.size() < count) {
        throw FormatError("{}: \"{}\" is not {} values joined by \"{}\"", Place(), text, count, separator);
    }
    return pieces;
}

// The template bodies are in this source file, so other files can link only to the forms listed
// here. Using a further type elsewhere needs another line.
template std::optional<float> Cell::Try() const;
template int32_t Cell::As() const;
template int64_t Cell::As() const;
template float Cell::As() const;
template bool Cell::As() const;
template std::string Cell::As() const;
template std::vector<int32_t> Cell::List(char, ListRule) const;
template std::vector<float> Cell::List(char, ListRule) const;
template std::vector<std::string> Cell::List(char, ListRule) const;

}  // namespace Fish::Tables
