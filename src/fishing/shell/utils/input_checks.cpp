/*
 * Checks typed text against fixed formats and cuts names to a display width. The ID card checks
 * test length and digits before `HasRegionAndDate` cuts and parses at set places. `CheckIsNumber`
 * accepts empty text, so its callers here test the length themselves.
 */
#include "fishing/shell/utils.h"

namespace Fish {

using namespace Platform;

namespace {

// Must stay in ascending order, or the binary search misses regions.
constexpr std::array kRegions{11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                              44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool HasDigitsOnly(std::string_view text, size_t count) { return text.size() == count && Utils::CheckIsNumber(text); }

/// The digits begin with a region, and have a date of birth from the seventh on.
bool HasRegionAndDate(std::string_view digits, size_t yearDigits, int century) {
    const auto number = [digits](size_t start, size_t count) { return Parse<int>(digits.substr(start, count)); };
    const int year = century + number(6, yearDigits);
    // `ok` turns down days such as 30 February. Year 0 is valid to the calendar, hence the
    // separate test.
    const auto date = std::chrono::year(year) / number(6 + yearDigits, 2) / number(8 + yearDigits, 2);
    return std::ranges::binary_search(kRegions, number(0, 2)) && year > 0 && date.ok();
}

/// By ISO 7064 MOD 11-2, in lower case.
char CheckCharacterOf(std::string_view digits) {
    constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    // Covers the first 17 digits, so the check character itself stays out of the sum.
    for (size_t i = 0; i < kWeights.size(); ++i) sum += (digits[i] - '0') * kWeights[i];
    // Indexed by the remainder: a sum of 167 leaves 2, which gives x.
    return "10x98765432"[sum % 11];
}

}  // namespace

bool Utils::CheckPhoneNumberFormat(std::string_view phoneNum) {
    // Any number of ones, a digit from 3 up, and nine more digits.
    const size_t ones = phoneNum.find_first_not_of('1');
    // Empty text and text of ones alone give `npos`, which must be ruled out before indexing.
    return ones != 0 && ones != phoneNum.npos && phoneNum[ones] >= '3' && HasDigitsOnly(phoneNum.substr(ones, 10), 10);
}

bool Utils::CheckIsNumber(std::string_view strNumber) { return std::ranges::all_of(strNumber, IsDigit); }

bool Utils::CheckVerificationCodeFormat(std::string_view strNumber) { return HasDigitsOnly(strNumber, 6); }

bool Utils::CheckPasswordFormat(std::string_view strNumber) {
    return strNumber.size() >= 6 && strNumber.size() <= 20 &&
           std::ranges::all_of(strNumber, [](char c) { return IsDigit(c) || IsLetter(c); });
}

bool Utils::CheckResetPasswordFormat(std::string_view strNumber) {
    return CheckPasswordFormat(strNumber) && std::ranges::any_of(strNumber, IsDigit) &&
           std::ranges::any_of(strNumber, IsLetter);
}

// Characters from 一 to 龥 weigh 2, others 1, and the first that would pass `length` ends the name:
// with length 5, three such characters weigh 6, so two are kept.
std::string Utils::CheckUserNameLengthLimit(std::string_view text, int length) {
    std::string name;
    int weight = 0;
    for (const char16_t unit : ToUtf16(text)) {
        weight += unit >= u'一' && unit <= u'龥' ? 2 : 1;
        if (weight > length) break;
        AppendCodePoint(name, unit);
    }
    return name;
}

bool Utils::CheckIDCard15(std::string_view Id) {
    // The century only decides whether the year 00 has a 29 February.
    return Id.size() >= 15 && CheckIsNumber(Id) && TryParse<int64_t>(Id) && HasRegionAndDate(Id, 2, 2000);
}

bool Utils::CheckIDCard18(std::string_view Id) {
    // Lower-casing lets the last place be X or x.
    return Id.size() == 18 && CheckIsNumber(Id.substr(0, 17)) && HasRegionAndDate(Id, 4, 0) &&
           ToLower(Id).back() == CheckCharacterOf(Id);
}

}  // namespace Fish
