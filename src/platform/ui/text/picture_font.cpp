/*
 * Makes a font from a picture cut into a grid of equal cells, one for each listed character, row
 * by row from the top left. Shape turns a character into its cell number, and PictureOf turns that
 * number back into a column and a row. The settings are read from JSON, and a file that fails is
 * logged and replaced by the default font.
 */
#include "platform/ui/text/picture_font.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/json/json.h"
#include "platform/scene/template.h"

namespace Platform {
namespace {

const AssetImporter kImporter(typeid(Font), {".fontsettings"}, &PictureFont::Import);

}  // namespace

Ref<Object> PictureFont::Import(const AssetFile& file) {
    try {
        const auto font = Make<PictureFont>();
        ReadAuthoredFields(ParseJson(LoadText(file.bytes)), font, &file.source);
        // Shaping takes the cell width from the picture, so a font without one must not get
        // through.
        if (!font->picture || font->characters.empty() || font->rows < 1) {
            throw FormatError("A picture font needs a picture, characters and at least one row");
        }
        return font;
    } catch (const Error& error) {
        Log::Error("{}: {}", file.path, error.what());
        return Font::Default();
    }
}

// Rounds up, so that the last row may be partly filled: 10 characters in 3 rows need 4 columns.
int PictureFont::Columns() const { return (static_cast<int>(ToUtf32(characters).size()) - 1) / std::max(rows, 1) + 1; }

Vec2 PictureFont::CellSize() const { return 1.0f / Vec2(Columns(), std::max(rows, 1)); }

float PictureFont::CellWidthInEms() const {
    const Vec2 pixels = picture->Size() * CellSize();
    // An em is the height of a cell, so a cell of 16 by 32 pixels is 0.5 ems wide.
    return pixels.x / pixels.y;
}

bool PictureFont::HasCharacter(char32_t code) const { return ToUtf32(characters).find(code) != std::u32string::npos; }

std::vector<ShapedGlyph> PictureFont::Shape(std::u32string_view text) const {
    const std::u32string cells = ToUtf32(characters);
    // A space takes half a step, listed as narrow or not.
    const std::u32string halves = ToUtf32(narrow) + U' ';
    const float width = CellWidthInEms();
    std::vector<ShapedGlyph> glyphs;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t cell = cells.find(text[i]);
        // Unlisted characters vanish without leaving a gap, except the space, which still takes
        // room.
        if (cell == cells.npos && text[i] != U' ') continue;
        const float step = width * advance * (halves.find(text[i]) == halves.npos ? 1 : 0.5f);
        // The offset centres the cell in its step: a width of 0.5 and a step of 0.25 move it left
        // by 0.125.
        glyphs.push_back({.id = cell == cells.npos ? kNoInk : static_cast<uint32_t>(cell),
                          .character = static_cast<int>(i),
                          .advance = step,
                          .offset = {(step - width) / 2, 0}});
    }
    return glyphs;
}

std::optional<GlyphPicture> PictureFont::PictureOf(uint32_t glyph, float, FontStyle) {
    if (glyph == kNoInk) return std::nullopt;
    const Vec2 size = CellSize();
    const Vec2 cell(glyph % Columns(), glyph / Columns());
    // Cells count from the top but v from the bottom: with 4 columns and 2 rows, glyph 5 is column
    // 1, row 1, at u 0.25 and v 0.
    return GlyphPicture{{0, 0, CellWidthInEms(), 1}, {cell.x * size.x, 1 - (cell.y + 1) * size.y, size.x, size.y}};
}

}  // namespace Platform
