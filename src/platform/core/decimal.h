#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// A number as decimal digits, for `ToText`. Rounding the digits, not the binary value, makes 2.675 read "2.68".
class Decimal {
public:
    struct Layout {
        int wholeDigits = 1;    ///< Zeros are put in front up to this many.
        int decimals = 0;       ///< Always written.
        int extraDecimals = 0;  ///< Written after those, unless they are trailing zeros.
        bool grouped = false;   ///< Commas between thousands.
    };

    /// From a finite number in plain or exponent notation.
    explicit Decimal(std::string_view number);

    int DigitCount() const { return static_cast<int>(digits.size()); }
    Decimal Percent() const;

    /// Every digit, with an exponent when the number is tiny or has more than `plainDigits` before the point.
    std::string Shortest(int plainDigits) const;
    std::string Fixed(const Layout& layout) const;
    /// By a pattern of "0", "#", "," and ".", which may have other text before and after it.
    std::string Patterned(std::string_view pattern) const;

private:
    void RoundTo(int decimals);
    void DropTrailingZeros();
    char DigitAt(int index) const { return index >= 0 && index < DigitCount() ? digits[index] : '0'; }

    bool negative = false;
    std::string digits;  ///< No zero at either end; empty for zero.
    int point = 0;       ///< How many digits stand before the point.
};

}  // namespace Platform
