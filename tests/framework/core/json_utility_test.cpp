/*
 * Checks how JSON is read as C++ values, through a parsed tree or by cutting a field straight out
 * of the raw text. The readers treat unsuitable input differently: some throw, others fall back on
 * a default, an empty string, -1 or 0.
 */
#include "framework/core/json_utility.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace VelKit;

TEST(JsonUtility, ReadsMembersWithDefaults) {
    const Json json = ParseJson(R"({"none": null, "two": 2, "zero": 0, "yes": true, "text": "x", "list": ["1", 2]})");

    EXPECT_EQ(JsonUtility::ToInt(json, "none", 7), 7);
    EXPECT_EQ(JsonUtility::ToLong(json, "absent", 7), 7);
    EXPECT_THROW(JsonUtility::ToLong(json, "none"), TypeError);
    EXPECT_THROW(JsonUtility::ToInt(json, "text"), TypeError);
    EXPECT_TRUE(JsonUtility::ToBool(json, "two") && JsonUtility::ToBool(json, "yes"));
    EXPECT_FALSE(JsonUtility::ToBool(json, "zero", true));
    EXPECT_EQ(JsonUtility::ToString(json, "two"), "2");
    EXPECT_THAT(JsonUtility::ToList<int>(Member(json, "list")), testing::ElementsAre(1, 2));
    EXPECT_THAT(JsonUtility::ToList<int>(Member(json, "absent")), testing::IsEmpty());
}

TEST(SimpleJsonParser, CutsOneFieldOutOfTheText) {
    // The key is found despite its capital E, and a space after the colon is skipped. A space
    // before the colon, or a value without its closing quote or brace, gives an empty string.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"EventType": 12, "b": 1})", "12"}, {R"({"eventType":"a b"})", "a b"}, {R"({"eventType":5})", "5"},
        {R"({"eventType" : 5})", ""},           {R"({"eventType":"open)", ""},     {R"({"eventType":5)", ""},
    };
    for (const auto& [json, field] : cases) EXPECT_EQ(SimpleJsonParser::ExtractFieldFromJson(json, "eventType"), field);

    EXPECT_EQ(SimpleJsonParser::ExtractEventTypeFromJson("{}"), -1);
    // The key is there but the text ends before its value, which throws instead of giving the -1
    // of an absent field.
    EXPECT_THROW(SimpleJsonParser::ExtractEventTypeFromJson(R"({"eventType": )"), IndexError);
}

TEST(JsonEX, ReadsALongFromAnyForm) {
    const std::pair<std::string, int64_t> cases[] = {
        {"5000000000", 5000000000}, {"-3.9", -3}, {R"("12")", 12}, {R"("12x")", 0}, {"true", 0}, {"null", 0}};
    // The fraction is cut off, not rounded: -3.9 gives -3.
    for (const auto& [json, number] : cases) EXPECT_EQ(JsonEX::Getlong(ParseJson(json)), number) << json;
}
