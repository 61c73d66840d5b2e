/*
 * Converts numbers and bools to and from text, and rounds doubles. Both parsers share Read, which
 * reports an error code: TryParse turns a failure into an empty result, Parse into an exception
 * that matches the code. In the other direction, a value that needs decimals, grouping or a
 * pattern goes through DecimalOf, so its layout is worked out on decimal digits and not on the
 * binary value.
 */
#include "platform/core/numbers.h"

#include <charconv>

#include "platform/core/decimal.h"
#include "platform/core/text.h"

namespace Platform {
namespace {

/// The most digits that a number's default text writes before the point.
template <class T>
constexpr int kPlainDigits = std::same_as<T, float> ? 7 : 15;

std::errc Read(std::string_view text, bool& value) {
    text = TrimView(text);
    value = EqualsIgnoreCase(text, "true");
    return value || EqualsIgnoreCase(text, "false") ? std::errc() : std::errc::invalid_argument;
}

template <class T>
std::errc Read(std::string_view text, T& value) {
    text = TrimView(text);
    // from_chars takes a minus but no plus, so one plus is removed by hand. In "+-5" it stays,
    // which makes the read fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the error code, so "300x" read as a signed char is invalid, not out of range.
    // Empty text passes this test and keeps the invalid_argument that from_chars gives it.
    if (end != text.data() + text.size()) return std::errc::invalid_argument;

    if constexpr (std::floating_point<T>) {
        if (error == std::errc::result_out_of_range) {
            // A number too small for the type is zero; only one too large is an error.
            long double wide = 1;
            // A range error leaves the value untouched and does not tell too large from too small,
            // so the text is read again in a wider type. For a float, "1e-50" is below 1 here and
            // becomes 0.
            std::from_chars(text.data(), end, wide);
            if (std::abs(wide) >= 1) return error;
            value = static_cast<T>(wide);
            return {};
        }
        // from_chars also accepts spellings such as "inf" and "nan" in any case. Only the three
        // that ToText writes are let through.
        const bool isNamed = text == "NaN" || text == "Infinity" || text == "-Infinity";
        if (!std::isfinite(value) && !isNamed) return std::errc::invalid_argument;
    }
    return error;
}

template <class T>
Decimal DecimalOf(T value) {
    if constexpr (std::same_as<T, float>) {
        // Seven digits may be more than a tiny float holds, so the shortest form is tried first.
        const Decimal shortest(fmt::format("{}", value));
        // Six decimals in this notation make seven digits: 16777216 has eight, so it becomes
        // 1.677722e+07.
        return shortest.DigitCount() <= 7 ? shortest : Decimal(fmt::format("{:.6e}", value));
    } else {
        return Decimal(fmt::format("{}", value));
    }
}

/// A letter with an optional count of digits, such as "D2". The letter is zero for any other form.
struct StandardForm {
    // The form must not be empty, because its first character is read at once. "N2" gives N and 2,
    // "n" gives N without a count, and "0.##" or "D100" leaves the letter zero.
    explicit StandardForm(std::string_view form) {
        const char first = ToUpper(form).front();
        const bool hasCount = form.size() <= 3 && form.find_first_not_of("0123456789", 1) == form.npos;
        if (first < 'A' || first > 'Z' || !hasCount) return;
        letter = first;
        count = TryParse<int>(form.substr(1));
    }

    char letter = 0;
    std::optional<int> count;
};

}  // namespace

template <Scalar T>
std::optional<T> TryParse(std::string_view text) {
    T value{};
    return Read(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

template <Scalar T>
T Parse(std::string_view text) {
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc()) return value;
    if (error == std::errc::result_out_of_range) throw OverflowError("\"{}\" is out of range", text);
    throw FormatError("\"{}\" is not {}", text,
                      std::same_as<T, bool> ? "a bool"
                      : Integer<T>          ? "an integer"
                                            : "a number");
}

template <Scalar T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (Integer<T>) {
        return fmt::format_int(value).str();
    } else {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        return DecimalOf(value).Shortest(kPlainDigits<T>);
    }
}

template <Scalar T>
std::string ToText(T value, std::string_view form) {
    if (form.empty() || std::same_as<T, bool> || !std::isfinite(value)) return ToText(value);

    const auto [letter, count] = StandardForm(form);
    // D and X exist only for integers; with a float or double they reach the throw at the end.
    if constexpr (Integer<T>) {
        if (letter == 'D') return DecimalOf(value).Fixed({.wholeDigits = std::max(count.value_or(1), 1)});
        if (letter == 'X') {
            // The unsigned type of the same width gives two's complement digits, so -1 as a signed
            // char is "ff".
            const auto digits = fmt::format("{:0{}x}", static_cast<std::make_unsigned_t<T>>(value), count.value_or(1));
            return form.front() == 'X' ? ToUpper(digits) : digits;
        }
    }
    const int decimals = count.value_or(2);
    const Decimal::Layout layout{.decimals = decimals, .grouped = letter != 'F'};
    if (letter == 0) return DecimalOf(value).Patterned(form);
    if (letter == 'F' || letter == 'N') return DecimalOf(value).Fixed(layout);
    if (letter == 'P') return DecimalOf(value).Percent().Fixed(layout) + "%";
    if (letter == 'G' && !count) return ToText(value);
    throw FormatError("\"{}\" is not a form for this number", form);
}

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // A double this large has no fraction left to round. NaN and infinity fail the comparison too
    // and come back unchanged. With two decimals, 0.125 is scaled to 12.5, goes to the even 12 and
    // gives 0.12.
    return std::abs(value) < 1e16 ? Round(value * scale) / scale : value;
}

// The templates are defined in this file, so a Scalar type missing from the list, such as long
// double, compiles in a caller but fails to link.
#define HALMORA_SCALAR(T)                                 \
    template std::optional<T> TryParse(std::string_view); \
    template T Parse(std::string_view);                   \
    template std::string ToText(T);                       \
    template std::string ToText(T, std::string_view);

HALMORA_SCALAR(bool)
HALMORA_SCALAR(signed char)
HALMORA_SCALAR(unsigned char)
HALMORA_SCALAR(short)
HALMORA_SCALAR(unsigned short)
HALMORA_SCALAR(int)
HALMORA_SCALAR(unsigned)
HALMORA_SCALAR(long)
HALMORA_SCALAR(unsigned long)
HALMORA_SCALAR(long long)
HALMORA_SCALAR(unsigned long long)
HALMORA_SCALAR(float)
HALMORA_SCALAR(double)

}  // namespace Platform
