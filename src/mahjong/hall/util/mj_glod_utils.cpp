/*
 * Adds, subtracts and compares whole numbers held as digit texts, one place at a time, so no
 * integer type bounds their length. Add and Sub settle zero operands first, then collect digits
 * from the units upward and reverse the text at the end.
 */
#include "mahjong/hall/util/mj_glod_utils.h"

namespace Halmora {

namespace {

/// Places count from the right, and a number has zeros in front of it.
int32_t DigitAt(MJGlodUtils::Number number, size_t place) {
    return place < number.size() ? MJGlodUtils::CharToInt(number[number.size() - 1 - place]) : 0;
}

}  // namespace

int32_t MJGlodUtils::Compare(Number a, Number b) {
    const auto order = a.size() == b.size() ? a <=> b : a.size() <=> b.size();
    return (order > 0) - (order < 0);
}

std::string MJGlodUtils::Add(Number a, Number b) {
    if (CheckZero(a)) return std::string(CheckZero(b) ? "0" : b);
    if (CheckZero(b)) return std::string(a);

    std::string digits;
    int32_t carry = 0;
    // A last carry gets a place of its own: 99 + 1 yields the digits 0, 0, 1, reversed to 100.
    for (size_t place = 0; place < std::max(a.size(), b.size()) || carry != 0; ++place) {
        const int32_t sum = DigitAt(a, place) + DigitAt(b, place) + carry;
        digits += static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
    return Reverse(digits);
}

std::string MJGlodUtils::Sub(Number a, Number b) {
    if (a == b || (CheckZero(a) && CheckZero(b))) return "0";
    if (CheckZero(a)) return "-" + std::string(b);
    if (CheckZero(b)) return std::string(a);
    // After this swap a is the larger, so no borrow is left over beyond its top place.
    if (Compare(a, b) < 0) return "-" + Sub(b, a);

    // 1000 - 999 collects 1, 0, 0, 0; the trailing zeros go before the reversal, leaving 1.
    std::string digits;
    int32_t borrow = 0;
    for (size_t place = 0; place < a.size(); ++place) {
        const int32_t difference = DigitAt(a, place) - borrow - DigitAt(b, place);
        borrow = difference < 0;
        digits += static_cast<char>('0' + difference + 10 * borrow);
    }
    while (digits.ends_with('0')) digits.pop_back();
    return Reverse(digits);
}

}  // namespace Halmora
