/*
 * Checks that JSON text survives parsing and writing, that malformed text is refused with its
 * place, and that members can be read leniently.
 */
#include "platform/json/json.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

namespace Platform {
namespace {

using namespace testing;

TEST(Json, KeepsOrderAndNumbersThroughARoundTrip) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, and 6.0 must not collapse into 6.
    const std::string text =
        R"({"z":9007199254740993,"a":[6.0,6,0.30000000000000004,1.7976931348623157E+308],"t":"鱼/\"\\\n\u0001","n":null})";
    EXPECT_EQ(WriteJson(ParseJson(text)), text);
    EXPECT_EQ(ParseJson(WriteJson(ParseJson(text), {.indented = true})), ParseJson(text));
    EXPECT_EQ(WriteJson("鱼😀", {.asciiOnly = true}), R"("\u9C7C\uD83D\uDE00")");
}

TEST(Json, NamesTheFileAndPlaceOfAnError) {
    EXPECT_THAT([] { ParseJson("{\n  \"鱼\": ?\n}", "hall.json"); },
                ThrowsMessage<FormatError>(StartsWith("hall.json:2:8:")));
    // The 100'000 open brackets must end in an error, not in an exhausted stack.
    for (const std::string& bad : {std::string(100'000, '['), std::string(), std::string("{} x"), std::string("[1")}) {
        EXPECT_THROW(ParseJson(bad), FormatError);
        EXPECT_FALSE(TryParseJson(bad));
    }
}

TEST(Json, GivesATextFormOfAnyMember) {
    const Json json = ParseJson(R"({"s":"a\"b","i":1,"d":2.0,"b":true,"o":{"k":[1]}})");
    const std::pair<const char*, const char*> cases[] = {
        {"s", "a\"b"}, {"i", "1"}, {"d", "2"}, {"b", "True"}, {"o", R"({"k":[1]})"}, {"absent", ""}};
    for (const auto& [key, text] : cases) EXPECT_EQ(TextForm(Member(json, key)), text);
    EXPECT_TRUE(Member(Member(json, "i"), "deeper").is_null());
    EXPECT_THROW(RequireMember(json, "absent"), KeyError);
}

}  // namespace
}  // namespace Platform
