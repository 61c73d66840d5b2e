#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/error.h"

namespace Platform {

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// What `Parse` reads and `ToText` writes.
template <class T>
concept Scalar = Integer<T> || std::floating_point<T> || std::same_as<T, bool>;

/// Reads the whole token, which may have blanks around it and a "+". An integer is decimal digits only; a bool is
/// "true" or "false" in any case. Gives none for junk, and for a number that does not fit.
template <Scalar T>
std::optional<T> TryParse(std::string_view text);

/// As `TryParse`, but throws `FormatError` or `OverflowError`.
template <Scalar T>
T Parse(std::string_view text);

/// The shortest form: "1", "0.1", "1E+20", "NaN". A float has at most 7 digits. A bool is "True" or "False".
template <Scalar T>
std::string ToText(T value);

/// A number in a given form. Ties are rounded away from zero. Throws `FormatError` for a form it does not know.
///
///     "D2"  07     "X4"  00FF     "F1"  2.5     "N0"  12,345     "P0"  25%     "0.##"  1.5     "#,##0.00"  1,000.00
template <Scalar T>
std::string ToText(T value, std::string_view form);

/// Drops the fraction. A value beyond the type's range gives the nearest limit, and NaN gives zero.
template <Integer To = int, std::floating_point From>
constexpr To Truncate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    return value == value ? static_cast<To>(value) : 0;
}

/// Ties go to the even neighbour.
template <std::floating_point T>
T Round(T value) {
    return std::nearbyint(value);
}

/// Rounds to a number of decimals; ties go to the even neighbour.
double Round(double value, int decimals);

template <Integer To = int, std::floating_point From>
To RoundToInt(From value) {
    return Truncate<To>(Round(value));
}

template <Integer To = int, std::floating_point From>
To FloorToInt(From value) {
    return Truncate<To>(std::floor(value));
}

template <Integer To = int, std::floating_point From>
To CeilToInt(From value) {
    return Truncate<To>(std::ceil(value));
}

/// The same number in another integer type. Throws `OverflowError` when it does not fit.
template <Integer To, Integer From>
To Narrow(From value) {
    if (!std::in_range<To>(value)) throw OverflowError("{} does not fit in {} bits", value, 8 * sizeof(To));
    return static_cast<To>(value);
}

/// Integer division by a number that comes from outside. Throws `OverflowError` where the processor would trap.
template <Integer T>
T Divide(T dividend, std::type_identity_t<T> divisor) {
    if (divisor == 0 || (std::cmp_equal(divisor, -1) && dividend == std::numeric_limits<T>::min())) {
        throw OverflowError("{} cannot be divided by {}", dividend, divisor);
    }
    return dividend / divisor;
}

template <Integer T>
T Remainder(T dividend, std::type_identity_t<T> divisor) {
    return dividend - Divide(dividend, divisor) * divisor;
}

}  // namespace Platform
