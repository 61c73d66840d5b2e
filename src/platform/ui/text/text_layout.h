#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/alignment.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/markup.h"

namespace Platform {

class MeshBuilder;

struct TextSettings {
    Ref<Font> font;  ///< Empty means the default font.
    float size = 24;
    FontStyle style = FontStyle::Normal;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;  ///< A factor on the distance from one line to the next.
    bool richText = true;
    bool wrap = true;
    bool truncate = false;  ///< Leaves out the lines that end below the box, but never the first.
    /// Takes the largest whole size from `minSize` to `maxSize` at which the text stays inside the box.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Rect box;

    bool operator==(const TextSettings&) const = default;
};

/// One shown code point. Blanks and line feeds are characters too; tags are not.
struct TextCharacter {
    char32_t code = 0;
    int sourceIndex = 0;  ///< In the text as written, in UTF-16 units.
    int line = 0;
    float x = 0;  ///< Its left edge, in the space of the box.
    float width = 0;
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    int sourceIndex = 0;  ///< Of its first character; the text's length for an empty last line.
    Rect bounds;          ///< In the space of the box, without the blanks at its end.
    float baseline = 0;
};

/// A text shaped, broken into lines and placed in a box. The result does not depend on the screen's resolution, and
/// making it draws no glyph. Even an empty text has one line.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextSettings& settings);

    const std::vector<TextLine>& Lines() const { return lines; }
    const std::vector<TextCharacter>& Characters() const { return characters; }
    const std::vector<TextLink>& Links() const { return styled.links; }

    /// The width of the longest line and the height of all lines.
    Vec2 Extent() const { return extent; }
    const Rect& Box() const { return settings.box; }
    /// The size in use, which best fit may have chosen.
    float FontSize() const { return size; }

    /// The character whose cell holds the point, or -1.
    int CharacterAt(Vec2 point) const;
    const TextLink* LinkAt(Vec2 point) const;

    /// Gives characters a colour, as a colour tag around them would. The range may reach past the text.
    void Tint(int firstCharacter, int count, Color color);

    /// Adds a quad for each glyph with ink, drawn for `pixelsPerUnit`, to be shown with the font's texture.
    void AddGlyphs(MeshBuilder& mesh, Color color, float pixelsPerUnit) const;

private:
    void Shape();
    void BreakLines();
    void AddLine(int first, int end);
    void ChooseBestSize();
    void DropLinesBelowBox();
    void Align();
    float SizeOf(int character) const;

    TextSettings settings;
    StyledText styled;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> advances;  ///< Of each character, in ems.
    std::vector<char> breaks;     ///< Whether a line may or must end after each character.

    float size = 0;
    Vec2 extent{0, 0};
    std::vector<TextLine> lines;
    std::vector<TextCharacter> characters;
};

}  // namespace Platform
