/*
 * Places a text once, in the constructor, and makes its quads on demand. Shaping works in ems, so
 * breaking the lines at another size needs no second shaping. Lines run down from a top left
 * corner at the origin, with y pointing up, and only the last step moves them into the box; the
 * steps before it rely on tops and bottoms being zero or negative. Glyphs, characters and styles
 * share one index per code point.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include <linebreak.h>

#include "platform/core/text.h"
#include "platform/ui/mesh_builder.h"

namespace Platform {
namespace {

/// A box made exactly as large as its text must hold it, whatever the rounding on the way.
constexpr float kSlack = 0.01f;

std::vector<char> FindBreaks(const std::u32string& codes) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    // The library takes U+FFFF for the end of the text and stops the process when it comes early, so that
    // noncharacter, which anyone can put in a name, is broken as the replacement character is.
    std::vector<utf32_t> units(codes.begin(), codes.end());
    std::ranges::replace(units, utf32_t{0xFFFF}, utf32_t{0xFFFD});
    std::vector<char> breaks(units.size());
    if (units.empty()) return breaks;
    set_linebreaks_utf32(units.data(), units.size(), "zh", breaks.data());
    // The library ends every text with a break, but only a line feed opens another line.
    if (codes.back() != U'\n') breaks.back() = LINEBREAK_NOBREAK;
    return breaks;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextSettings& wanted)
    : settings(wanted), styled(wanted.richText ? ReadMarkup(text) : ReadPlainText(text)), size(wanted.size) {
    if (!settings.font) settings.font = Font::Default();
    Shape();
    if (settings.bestFit) ChooseBestSize();
    // Best fit leaves behind the lines of the last size it tried, which need not be the one it
    // chose, so they are broken again.
    BreakLines();
    if (settings.truncate) DropLinesBelowBox();
    Align();
}

// Adds up the glyphs of each character. If one has two glyphs of 0.5 and 0.3 em, their offsets
// grow by 0 and 0.5, and the character advances 0.8.
void TextLayout::Shape() {
    std::u32string codes;
    for (const StyledCharacter& character : styled.characters) codes += character.code;
    breaks = FindBreaks(codes);
    glyphs = settings.font->Shape(codes);
    advances.assign(codes.size(), 0);
    for (ShapedGlyph& glyph : glyphs) {
        // A glyph without an advance, such as a mark set over a letter, must not push the next
        // character away.
        if (Has(styled.characters[glyph.character].style.face | settings.style, FontStyle::Bold) && glyph.advance > 0) {
            glyph.advance += settings.font->BoldGrowth();
        }
        // From here on, a glyph's offset counts from the left edge of its character.
        glyph.offset.x += advances[glyph.character];
        advances[glyph.character] += glyph.advance;
    }
}

float TextLayout::SizeOf(int character) const { return styled.characters[character].style.size.value_or(size); }

// Fills each line greedily and goes back to the last chance when a character spills. With a chance
// after index 3 and a spill at index 6, the line takes 0 to 3, and the next one starts at 4 and
// measures 4 to 6 again.
void TextLayout::BreakLines() {
    lines.clear();
    characters.clear();
    extent = {0, 0};
    const int count = static_cast<int>(advances.size());
    int first = 0;
    int lastChance = 0;
    float width = 0;
    for (int i = 0; i < count; ++i) {
        width += advances[i] * SizeOf(i);
        // Blanks may hang over the edge, and a character without width stays with the one before
        // it. As i must be past the first character, even a box narrower than one character gets
        // one per line, and the loop moves on.
        const bool spills = settings.wrap && width > settings.box.width + kSlack && i > first && advances[i] > 0 &&
                            !IsBlank(styled.characters[i].code);
        if (spills || breaks[i] == LINEBREAK_MUSTBREAK) {
            // A line feed belongs to the line that it ends. A chance not past the start is used
            // up, so a word wider than the box is cut just before the character that spills.
            const int end = !spills ? i + 1 : lastChance > first ? lastChance : i;
            AddLine(first, end);
            first = end;
            i = end - 1;
            width = 0;
        } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastChance = i + 1;
        }
    }
    // The rest is empty after a final line feed or for an empty text, and still makes a line.
    AddLine(first, count);
}

/// Places the line with the text's top left corner at the origin.
void TextLayout::AddLine(int first, int end) {
    float largest = first == end ? size : 0;
    float x = 0;
    float inkWidth = 0;
    for (int i = first; i < end; ++i) {
        const StyledCharacter& character = styled.characters[i];
        const float width = advances[i] * SizeOf(i);
        characters.push_back({character.code, character.sourceIndex, static_cast<int>(lines.size()), x, width});
        x += width;
        if (!IsBlank(character.code)) inkWidth = x;
        largest = std::max(largest, SizeOf(i));
    }

    const FontMetrics metrics = settings.font->Metrics();
    const float top = lines.empty() ? 0 : -extent.y - lines.back().bounds.height * (settings.lineSpacing - 1);
    const float height = (metrics.ascent + metrics.descent) * largest;
    lines.push_back({.firstCharacter = first,
                     .characterCount = end - first,
                     .sourceIndex = first < end ? styled.characters[first].sourceIndex : styled.sourceLength,
                     .bounds = {0, top - height, inkWidth, height},
                     .baseline = top - metrics.ascent * largest});
    extent = {std::max(extent.x, inkWidth), height - top};
}

// Halves the range, taking for granted that a text that fits at one size also fits at smaller
// ones. From 10 to 40 it tries 25, then 33 if that fits or 17 if not. When nothing fits, the
// smallest size is used.
void TextLayout::ChooseBestSize() {
    int low = std::max(settings.minSize, 1);
    int high = settings.maxSize;
    while (low < high) {
        // Rounded up, because between 10 and 11 a try at 10 could leave the range as it is and
        // never end.
        const int middle = high - (high - low) / 2;
        size = static_cast<float>(middle);
        BreakLines();
        if (extent.x <= settings.box.width + kSlack && extent.y <= settings.box.height + kSlack) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    size = static_cast<float>(low);
}

void TextLayout::DropLinesBelowBox() {
    while (lines.size() > 1 && -lines.back().bounds.y > settings.box.height + kSlack) {
        // Characters were added line by line, one for each code point, so the line's first index
        // is the count to keep.
        characters.resize(lines.back().firstCharacter);
        lines.pop_back();
    }
    extent = {0, -lines.back().bounds.y};
    for (const TextLine& line : lines) extent.x = std::max(extent.x, line.bounds.width);
}

// Shares out the free space. A text 40 high in a box from 0 to 100 has its top at 100 - 60 * 0.5 =
// 70 when the share is a half.
void TextLayout::Align() {
    const Rect& box = settings.box;
    const Vec2 share = LeadingShare(settings.alignment);
    const float top = box.y + box.height - (box.height - extent.y) * share.y;
    for (TextLine& line : lines) {
        line.bounds.x = box.x + (box.width - line.bounds.width) * share.x;
        line.bounds.y += top;
        line.baseline += top;
    }
    for (TextCharacter& character : characters) character.x += lines[character.line].bounds.x;
}

int TextLayout::CharacterAt(Vec2 point) const {
    const auto found = std::ranges::find_if(characters, [&](const TextCharacter& character) {
        const Rect& line = lines[character.line].bounds;
        return Rect{character.x, line.y, character.width, line.height}.Contains(point);
    });
    return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

const TextLink* TextLayout::LinkAt(Vec2 point) const {
    const int character = CharacterAt(point);
    for (const TextLink& link : styled.links) {
        if (character >= link.firstCharacter && character < link.firstCharacter + link.length) return &link;
    }
    return nullptr;
}

void TextLayout::Tint(int firstCharacter, int count, Color color) {
    // The sum is taken in 64 bits, as a huge count would overflow an int. A start of -2 with a
    // count of 5 colours characters 0 to 2.
    const int64_t end = std::min<int64_t>(int64_t{firstCharacter} + count, std::ssize(styled.characters));
    for (int i = std::max(firstCharacter, 0); i < end; ++i) styled.characters[i].style.color = color;
}

void TextLayout::AddGlyphs(MeshBuilder& mesh, Color color, float pixelsPerUnit) const {
    const auto snap = [&](float units) { return std::round(units * pixelsPerUnit) / pixelsPerUnit; };
    for (const ShapedGlyph& glyph : glyphs) {
        // Truncation cuts the characters but not the glyphs, so those of dropped lines are passed
        // over.
        if (glyph.character >= std::ssize(characters)) continue;
        const TextStyle& style = styled.characters[glyph.character].style;
        const float em = SizeOf(glyph.character);
        const auto picture = settings.font->PictureOf(glyph.id, em * pixelsPerUnit, style.face | settings.style);
        if (!picture) continue;

        const TextCharacter& character = characters[glyph.character];
        const Vec2 pen{snap(character.x + glyph.offset.x * em),
                       snap(lines[character.line].baseline + glyph.offset.y * em)};
        const Rect& box = picture->box;
        // A tag sets the hue, but the text still fades as a whole.
        const Color ink = style.color ? *style.color * Color{1, 1, 1, color.a} : color;
        mesh.AddQuad({pen.x + box.x * em, pen.y + box.y * em, box.width * em, box.height * em}, ink, picture->uv);
    }
}

}  // namespace Platform
