/*
 * Covers text held as UTF-8 but measured in UTF-16 units, along with loading, splitting, replacing
 * and trimming it. Positions given to or returned by these functions count units, not bytes, so a
 * character beyond U+FFFF takes two.
 */
#include "platform/core/text.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

namespace Platform {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCharactersAsUtf16Units) {
    const std::string text = "a鱼😀b";
    EXPECT_EQ(Length(text), 5);
    EXPECT_EQ(ToUtf16(text), u"a鱼😀b");
    EXPECT_EQ(Substring(text, 1, 3), "鱼😀");
    // The units are a, 鱼, two for the emoji, then b. Position 3 falls inside the emoji, and the
    // half left over becomes U+FFFD.
    EXPECT_EQ(Substring(text, 3), "\uFFFDb");
    EXPECT_EQ(Substring(text, 5), "");
    EXPECT_EQ(IndexOf(text, "b"), 4);
    EXPECT_EQ(LastIndexOf("鱼.鱼.", "."), 3);
    EXPECT_THROW(Substring(text, 6), IndexError);
    EXPECT_THROW(Substring(text, 4, 2), IndexError);
    EXPECT_THROW(Substring(text, -1), IndexError);
}

TEST(Text, ReplacesEachInvalidSequence) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF鱼", "鱼"},
        {"a\xE9\xB1", "a\uFFFD"},
        {"\xE9\xB1z", "\uFFFDz"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(LoadText(AsBytes(bytes)), text);
}

TEST(Text, SplitsKeepingEmptyPieces) {
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(Split("a；；b；", "；", EmptyPieces::Drop), ElementsAre("a", "b"));
    // CRLF counts as one break, and a break at the very end adds no empty line.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_EQ(Join({"", "a", ""}, ", "), ", a, ");
    // Inserted text is not searched again: the first two letters become three and the last stays.
    EXPECT_EQ(Replace("aaa", "aa", "aaa"), "aaaa");
}

TEST(Text, TrimsUnicodeBlanksWithoutCuttingACharacter) {
    EXPECT_EQ(Trim("\u3000 a b\t\u00A0"), "a b");
    EXPECT_EQ(Trim("装"), "装");  // Its last byte alone would be a blank.
    EXPECT_EQ(Trim(" \n"), "");
    EXPECT_EQ(Trim("//a/b/", "/"), "a/b");
}

}  // namespace
}  // namespace Platform
