/*
 * Shortens amounts for display, either in units of 10,000 and 100,000,000 with wording from the
 * configuration, or with K, M and B. Size picks the unit, and quotients of whole numbers are cut,
 * not rounded.
 */
#include "fishing/shell/utils.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;

std::string Wan(const auto& amount) { return Config::StrFormat("string_Xwan", amount); }
std::string Yi(const auto& amount) { return Config::StrFormat("string_Xyi", amount); }

/// Cut, not rounded, to four characters: "1.23" or "99.9".
std::string FractionalYi(int64_t n) { return Yi(ToText(static_cast<double>(n) / kYi).substr(0, 4)); }

/// In thousands, millions or billions: the largest of which the number holds at least `least`.
template <class Quotient>
std::string Abbreviate(int64_t number, int64_t least) {
    // Largest unit first, as the first match wins. With `least` 10, 9,999 stays in full, and
    // 25,999 becomes 25K.
    for (const auto& [unit, letter] : {std::pair{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}) {
        if (number >= least * unit) return ToText(static_cast<Quotient>(number) / static_cast<Quotient>(unit)) + letter;
    }
    return ToText(number);
}

}  // namespace

std::string Utils::GetGainNumberString(int64_t gain) { return ToText(gain, "N0"); }

// 999 stays plain, 999,999 gets grouped digits, and 12,345,678 becomes 1234 of the smaller unit.
std::string Utils::FormatNumber(int64_t n) {
    if (n < 1'000) return ToText(n);
    if (n < 100 * kWan) return GetGainNumberString(n);
    if (n < kYi) return Wan(n / kWan);
    return n < 100 * kYi ? FractionalYi(n) : Yi(GetGainNumberString(n / kYi));
}

std::string Utils::FormatNumberReward(int64_t num) {
    if (num < 10 * kWan) return ToText(num);
    if (num < kYi) return Wan(num / kWan);
    return num < 100 * kYi ? FractionalYi(num) : Yi(num / kYi);
}

std::string Utils::FormatNumberWeaponMulti(int64_t n) { return n < 1'000'000 ? ToText(n) : Wan(n / 1'000'000); }

std::string Utils::GetGainNumberStringWithWan(int64_t n) {
    return n < kWan ? ToText(n) : Wan(GetGainNumberString(n / kWan));
}

// The number of digits past `minLength` picks the unit. With `minLength` 6, 12,345 is written out,
// 1,234,567 becomes 123 of the smaller unit, and 1,234,567,890 becomes 12 of the larger.
std::string Utils::MoneyFormat(int64_t money, int minLength) {
    const int64_t excess = std::ssize(ToText(money)) - minLength;
    if (excess < 0) return GetGainNumberString(money);
    return excess < 4 ? Wan(GetGainNumberString(money / kWan)) : Yi(GetGainNumberString(money / kYi));
}

std::string Utils::FormatNumberToKM(int64_t number) { return Abbreviate<int64_t>(number, 1); }

// Keeps the fraction: 1,500 gives 1.5K, where `FormatNumberToKM` gives 1K.
std::string Utils::FormatNumberToFloatKMB(int64_t number) { return Abbreviate<float>(number, 1); }

std::string Utils::FormatNumberToIntKMB(int64_t number) { return Abbreviate<int64_t>(number, 10); }

}  // namespace Fish
