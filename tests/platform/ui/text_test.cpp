/*
 * Checks how text is broken into lines, measured, aligned, tinted and turned into glyphs, and how
 * fonts are imported. LinesOf turns a layout back into a string with a bar at each break, so
 * expectations read like the text itself. A Chinese character is as wide as the font size, which
 * is what most of the numbers rest on: at size 20, a box of 80 holds four.
 */
#include "platform/core/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/class.h"
#include "platform/scene/asset.h"
#include "platform/ui/rich_label.h"
#include "support/logged.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

/// The lines, joined by "|".
std::string LinesOf(const TextLayout& layout) {
    std::string text;
    int line = 0;
    for (const TextCharacter& character : layout.Characters()) {
        if (std::exchange(line, character.line) != character.line) text += '|';
        AppendCodePoint(text, character.code);
    }
    // A final newline opens a last line without characters, which the loop cannot see, so its bar
    // is added here.
    return line + 1 < std::ssize(layout.Lines()) ? text + '|' : text;
}

// Stands in for the asset store: any asset asked for is a 40 by 40 picture, and no file is ever
// found.
struct OnePicture : AssetSource {
    Ref<Object> LoadAsset(std::string_view, const Class&) override { return Make<PixelTexture>(40, 40); }
    std::optional<Bytes> ReadFile(std::string_view) override { return std::nullopt; }
};

Ref<Font> ImportFont(const std::string& path, std::string_view content) {
    OnePicture source;
    return ImportAsset({path, AsBytes(content), source}, Class::Of<Font>()).As<Font>();
}

TEST(Text, BreaksWhereChineseAndEnglishAllow) {
    // A comma may not start a line, so it takes the character before it along; an opening bracket
    // may not end one. A word moves down whole, but one longer than the line is cut. Spaces may
    // hang over the edge. At size 40 one character counts double: 20 + 40 fits into 80, another 40
    // does not. Known tags vanish, while an unmatched closing tag or a stray "<" stays as text.
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四", "一二三四"},
        {"一二三四五六", "一二三四|五六"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三《四》", "一二三|《四》"},
        {"一二 mahjong", "一二 |mahjong"},
        {"一二三四   五", "一二三四   |五"},
        {"00000000000", "0000000|0000"},
        {"一\n\n二\n", "一\n|\n|二\n|"},
        {"一<size=40>二三</size>", "一二|三"},
        {"a<b>b</b> <3 </i>", "ab <3 </|i>"},
        {"", ""},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(TextLayout(text, {.size = 20, .box = {0, 0, 80, 500}})), lines);
    }
}

TEST(Text, TakesANoncharacterForText) {
    // U+FFFF must come through like other characters and not be taken for a marker such as the end
    // of the text.
    const std::string text = "一\uFFFF二 \uFFFF";
    EXPECT_EQ(LinesOf(TextLayout(text, {.size = 20, .box = {0, 0, 500, 500}})), text);
}

TEST(Text, CountsPositionsInTheSourceAndAlignsEachLine) {
    const TextLayout layout("<i>😀</i>\n一二",
                            {.size = 20, .alignment = Alignment::BottomRight, .box = {10, 5, 100, 100}});
    ASSERT_EQ(layout.Lines().size(), 2u);
    // Source positions count UTF-16 units, tags included: 3 for the opening tag, 2 for the emoji,
    // 4 for the closing tag and 1 for the newline make 10. Character indices leave the tags out,
    // so the second line starts at 2.
    EXPECT_EQ(layout.Lines()[1].sourceIndex, 10);
    EXPECT_EQ(layout.Lines()[1].firstCharacter, 2);
    EXPECT_FLOAT_EQ(layout.Lines()[1].bounds.y, 5);
    // The right edge is at 10 + 100 = 110, and the last character is 20 wide.
    EXPECT_FLOAT_EQ(layout.Characters()[3].x, 90);
}

TEST(Text, FitsItsBoxByShrinkingOrByDroppingLines) {
    const std::string text = "一二三四五六七八九十";
    // Ten characters of size 20 fill the width of 200 exactly; anything larger would need a second
    // line, too tall for 30. In the tiny box the size stops at the minimum instead.
    EXPECT_EQ(TextLayout(text, {.bestFit = true, .box = {0, 0, 200, 30}}).FontSize(), 20);
    EXPECT_EQ(TextLayout(text, {.bestFit = true, .minSize = 12, .box = {0, 0, 5, 5}}).FontSize(), 12);
    EXPECT_EQ(LinesOf(TextLayout(text, {.size = 20, .truncate = true, .box = {0, 0, 60, 55}})), "一二三|四五六");
    // The first line stays even when the box is too low for it.
    EXPECT_EQ(LinesOf(TextLayout(text, {.size = 20, .truncate = true, .box = {0, 0, 60, 1}})), "一二三");
}

TEST(RichLabels, FindAndColourTheirLinks) {
    const auto label = AddAt<RichLabel>(AddRootCanvas()->Node(), {100, 100, 100, 30});
    label->SetFontSize(20);
    label->SetAlpha(0.5f);
    label->SetText("<color=#f00>同意</color><link=\"terms\">协议</link>。");
    // The link covers 140 to 180 across. The first point is on the character before it, the second
    // above the label's top at 130.
    EXPECT_FALSE(label->LinkAt({135, 115}, nullptr));
    EXPECT_FALSE(label->LinkAt({145, 140}, nullptr));
    const TextLink link = label->LinkAt({145, 115}, nullptr).value();
    EXPECT_EQ(link.id, "terms");

    const auto colors = [&] {
        std::vector<Color> found;
        // Each glyph has four vertices, so every fourth one gives a colour per character.
        for (int i = 0; i < label->GetMesh().VertexCount(); i += 4)
            found.push_back(label->GetMesh().Vertices()[i].color);
        return found;
    };
    const Color red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.5f}, white{1, 1, 1, 0.5f};
    // The tint has to survive the rebuild that the new font size causes, and is dropped when the
    // text is replaced. The label's alpha of 0.5 applies to tinted characters too.
    label->TintCharacters(link.firstCharacter, link.length, {0, 0, 1, 1});
    label->SetFontSize(18);
    EXPECT_THAT(colors(), ElementsAre(red, red, blue, blue, white));
    label->SetText("一二三");
    EXPECT_THAT(colors(), ElementsAre(white, white, white));
}

TEST(Fonts, APictureFontIsCutIntoCells) {
    const auto font =
        ImportFont("digits.fontsettings", R"({"picture": "@d", "characters": "0123456.", "rows": 2, "narrow": "."})");
    // Eight characters in two rows make cells of 10 by 20. The narrow point takes 5 and the
    // unknown "x" nothing: 10 + 5 + 10 = 25, with three glyphs of four vertices.
    const TextLayout layout("1.x5", {.font = font, .size = 20, .wrap = false});
    EXPECT_EQ(layout.Extent(), Vec2(25, 20));
    MeshBuilder mesh;
    layout.AddGlyphs(mesh, Color::White(), 1);
    ASSERT_EQ(mesh.VertexCount(), 12);
    // "1" is in the second column of the upper row, which starts at v = 0.5 because v runs
    // upwards. "5" is right below it.
    EXPECT_EQ(mesh.Vertices()[0].uv, Vec2(0.25f, 0.5f));
    EXPECT_EQ(mesh.Vertices()[8].uv, Vec2(0.25f, 0));
}

TEST(Fonts, ABrokenOneIsNamedAndStillShowsText) {
    for (const std::string path : {"broken.ttf", "broken.fontsettings"}) {
        const Logged logged;
        // An import that fails still yields a font that can show Chinese, and logs exactly one
        // error naming the path.
        EXPECT_TRUE(ImportFont(path, "{}")->HasCharacter(U'鱼'));
        EXPECT_THAT(logged.Errors(), ElementsAre(testing::HasSubstr(path)));
    }
}

}  // namespace
