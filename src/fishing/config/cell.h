#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Fish::Tables {

/// What a cell converts to. A bool is a flag: an integer, which is true only when it is 1.
template <class T>
concept CellValue = std::same_as<T, int32_t> || std::same_as<T, int64_t> || std::same_as<T, float> ||
    std::same_as<T, bool> || std::same_as<T, std::string>;

/// What a list makes of irregular input. By default an empty cell is one empty piece, and every piece must convert.
struct ListRule {
    enum class BadPiece { Fails, IsZero, IsSkipped };

    bool emptyCellIsEmptyList = false;
    bool skipsEmptyPieces = false;
    BadPiece badPiece = BadPiece::Fails;
};

inline constexpr ListRule kOptionalList{.emptyCellIsEmptyList = true};
inline constexpr ListRule kSkipEmptyPieces{.skipsEmptyPieces = true};
inline constexpr ListRule kBadPieceIsZero{.badPiece = ListRule::BadPiece::IsZero};
inline constexpr ListRule kSkipBadPieces{.badPiece = ListRule::BadPiece::IsSkipped};

/// A file, as errors name it.
struct Origin {
    std::string file;
    std::vector<std::string> header;  ///< Empty when the columns have only numbers.

    /// The line counts from 1 and the column from 0.
    std::string Place(uint32_t line, uint32_t column) const;
    std::string Place(uint32_t line, std::string_view column) const;
};

/// A view of a cell's text, or of a piece of it, that converts to the type of the field it is given to. Numbers are
/// read in the same way on every device. What does not convert throws a `FormatError` that says where it stands.
class Cell {
public:
    explicit Cell(std::string_view text, const Origin* origin = nullptr, uint32_t line = 0, uint32_t column = 0)
        : text(text), origin(origin), line(line), column(column) {}

    std::string_view Text() const { return text; }
    bool Empty() const { return text.empty(); }
    std::string Place() const;

    template <CellValue T>
    std::optional<T> Try() const;

    template <CellValue T>
    T As() const;

    template <CellValue T>
    operator T() const {
        return As<T>();
    }

    template <CellValue T>
    T IfEmpty(T fallback) const {
        return Empty() ? fallback : As<T>();
    }

    /// The other kind of flag: any integer but 0 is true.
    bool NonZero() const { return As<int32_t>() != 0; }

    template <CellValue T>
    std::vector<T> List(char separator, ListRule rule = {}) const;

    /// Empty pieces are kept.
    std::vector<Cell> Split(char separator) const;
    std::vector<Cell> SplitAtLeast(char separator, size_t count) const;

private:
    std::string_view text;
    const Origin* origin;
    uint32_t line;
    uint32_t column;
};

/// The first three of at least three pieces.
inline Platform::Vec3 Vector(std::span<const Cell> pieces) {
    return {pieces[0].As<float>(), pieces[1].As<float>(), pieces[2].As<float>()};
}

}  // namespace Fish::Tables
