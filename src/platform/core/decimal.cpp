/*
 * Rounds and lays out numbers by working on a string of significant digits and the position of the
 * point. The constructor and `RoundTo` both finish with `DropTrailingZeros`, so equal amounts have
 * one form and zero carries no sign. `Shortest` and `Patterned` choose a layout, and `Fixed`
 * rounds a copy and writes it.
 */
#include "platform/core/decimal.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace Platform {

Decimal::Decimal(std::string_view number) : negative(number.starts_with('-')) {
    if (negative) number.remove_prefix(1);
    if (const size_t mark = number.find('e'); mark != number.npos) {
        point = Parse<int>(number.substr(mark + 1));
        number = number.substr(0, mark);
    }
    // An exponent is already in `point`: "1.5e-7" gives -7 + 1 = -6, so six zeros stand between
    // the point and 15.
    point += static_cast<int>(std::min(number.find('.'), number.size()));
    for (char digit : number) {
        if (digit == '0' && digits.empty()) {
            --point;
        } else if (digit != '.') {
            digits += digit;
        }
    }
    DropTrailingZeros();
}

void Decimal::DropTrailingZeros() {
    while (digits.ends_with('0')) digits.pop_back();
    if (!digits.empty()) return;
    negative = false;
    point = 0;
}

void Decimal::RoundTo(int decimals) {
    // 2.675 to two decimals has point 1, so three digits stay and the next one, 5, rounds them up
    // to 2.68. A negative count drops everything and leaves zero.
    const int kept = point + decimals;
    if (kept >= DigitCount()) return;
    const bool roundsUp = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (roundsUp) {
        while (digits.ends_with('9')) digits.pop_back();
        // The kept digits were all nines, or none was kept: 9.99 to one decimal becomes digit 1
        // with point 2, which is 10.
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }
    DropTrailingZeros();
}

Decimal Decimal::Percent() const {
    Decimal scaled = *this;
    if (!digits.empty()) scaled.point += 2;
    return scaled;
}

std::string Decimal::Shortest(int plainDigits) const {
    const bool isPlain = point > -4 && point <= plainDigits;
    Decimal shown = *this;
    if (!isPlain) shown.point = 1;
    const std::string text = shown.Fixed({.extraDecimals = std::max(DigitCount() - shown.point, 0)});
    return isPlain ? text : fmt::format("{}E{:+03}", text, point - 1);
}

std::string Decimal::Fixed(const Layout& layout) const {
    Decimal rounded = *this;
    rounded.RoundTo(layout.decimals + layout.extraDecimals);

    std::string text = rounded.negative ? "-" : "";
    for (int left = std::max(rounded.point, layout.wholeDigits); left > 0; --left) {
        text += rounded.DigitAt(rounded.point - left);
        // A comma follows when a multiple of three digits is still to come: 1234567 gets one at
        // `left` 7 and at 4.
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(rounded.DigitCount() - rounded.point, layout.decimals);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += rounded.DigitAt(rounded.point + i);
    return text;
}

std::string Decimal::Patterned(std::string_view pattern) const {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos) return std::string(pattern);

    const std::string_view places = pattern.substr(first, last + 1 - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(whole.size());
    const auto count = [](std::string_view text, char place) {
        return static_cast<int>(std::ranges::count(text, place));
    };
    const Layout layout{count(whole, '0'), count(fraction, '0'), count(fraction, '#'), Contains(whole, ',')};

    std::string text = (Contains(pattern, '%') ? Percent() : *this).Fixed(layout);
    // The sign stays before the prefix: -5 by "$0" gives "-$5".
    text.insert(text.starts_with('-') ? 1 : 0, pattern.substr(0, first));
    return text.append(pattern.substr(last + 1));
}

}  // namespace Platform
