/*
 * Sets the rules for turning numbers into text and back, for rounding and wrapping them, and for
 * filling them into patterns. Text and patterns that cannot be read throw FormatError, and results
 * too large for the type throw OverflowError. Rounding differs by purpose: formatting takes ties
 * away from zero, while the arithmetic functions take them to the even neighbour.
 */
#include "platform/core/numbers.h"

#include <gmock/gmock.h>

#include "platform/core/format.h"
#include "platform/core/math.h"

namespace Platform {
namespace {

TEST(Numbers, ParseTakesTheWholeToken) {
    EXPECT_EQ(Parse<int>(" +12\t"), 12);
    EXPECT_EQ(Parse<int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Parse<float>("-.5e1"), -5);
    // A value too small for the type becomes zero, unlike one too large, which throws below.
    EXPECT_EQ(Parse<float>("1e-60"), 0);
    EXPECT_TRUE(Parse<bool>("tRUE "));
    for (const char* junk : {"", " ", "+", "+-1", "1x", "1 2", "0x10", "1,5", "inf", "nan"}) {
        SCOPED_TRACE(junk);
        EXPECT_THROW(Parse<int>(junk), FormatError);
        EXPECT_FALSE(TryParse<double>(junk));
    }
    EXPECT_THROW(Parse<int>("1.0"), FormatError);
    EXPECT_THROW(Parse<int>("2147483648"), OverflowError);
    EXPECT_THROW(Parse<float>("1e39"), OverflowError);
}

TEST(Numbers, HaveAShortestText) {
    const std::pair<std::string, const char*> cases[] = {
        {ToText(1.0f), "1"},
        {ToText(-0.0f), "0"},
        {ToText(0.1f + 0.6f), "0.7"},
        {ToText(1 / 3.0f), "0.3333333"},
        {ToText(1500000.0f), "1500000"},
        {ToText(12345678.0f), "1.234568E+07"},
        {ToText(0.0001), "0.0001"},
        {ToText(-0.000015), "-1.5E-05"},
        {ToText(1700000000123.5), "1700000000123.5"},
        {ToText(false), "False"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Numbers, FormatTiesAwayFromZero) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.5, "F0", "3"},
        {-0.25, "f1", "-0.3"},
        {2.675, "F2", "2.68"},
        {99.96, "F1", "100.0"},
        {-0.004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {1234567, "N0", "1,234,567"},
        {0.256, "P0", "26%"},
        {1.5, "0.##", "1.5"},
        {2, "0.##万", "2万"},
        {7, "00", "07"},
        {1000, "#,##0.00", "1,000.00"},
    };
    for (const auto& [value, form, text] : cases) EXPECT_EQ(ToText(value, form), text) << form;
    // The sign does not count towards the two digits.
    EXPECT_EQ(ToText(-5, "D2"), "-05");
    EXPECT_EQ(ToText(255, "X4"), "00FF");
    EXPECT_THROW(ToText(1.5, "D2"), FormatError);
}

TEST(Numbers, BecomeIntegersWithoutUndefinedBehaviour) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // A tie goes to the even digit, so 0.125 gives 0.12, where formatting would print 0.13.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    // Values out of range stop at the nearest limit, and NaN becomes zero. In plain C++ such a
    // cast is undefined.
    EXPECT_EQ(Truncate(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Truncate<int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(Truncate(NAN), 0);
    // The quotient would be 2147483648, one more than an int can hold.
    EXPECT_THROW(Divide(INT32_MIN, -1), OverflowError);
    EXPECT_THROW(Remainder(1, 0), OverflowError);
}

TEST(Numbers, WrapIntoOneLengthAndNeverReachIt) {
    // Adding 360 to -1e-6f rounds to exactly 360 in a float, so the result has to be brought back
    // to 0. For -720.5, adding 1080 gives 359.5.
    const std::pair<float, float> cases[] = {{10, 10},  {370, 10},       {720, 0},    {-90, 270},     {-180, 180},
                                             {-360, 0}, {-720.5, 359.5}, {-1e-6f, 0}, {359.5, 359.5}, {-1e-30f, 0}};
    for (const auto& [value, wrapped] : cases) EXPECT_EQ(Wrap(value, 360), wrapped) << value;
}

TEST(Format, FillsAlignsAndRefusesBadPatterns) {
    // Doubled braces stand for literal ones, a negative width pads on the right, and an empty
    // optional leaves nothing behind.
    EXPECT_EQ(Format("{1}{{{0:D2}}}{2,3}|{2,-3}|{3:f1}{4}", 7, true, "鱼", 0.25f, std::optional<int>()),
              "True{07}  鱼|鱼  |0.3");
    EXPECT_EQ(Format("plain"), "plain");
    // Only argument 0 is given, so {1} is out of range.
    for (const char* bad : {"{", "}", "{0", "{}", "{1}", "{-1}", "{0,x}", "{name}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    }
}

}  // namespace
}  // namespace Platform
