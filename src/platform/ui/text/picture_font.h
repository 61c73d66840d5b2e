#pragma once

#include <string>

#include "platform/scene/asset.h"
#include "platform/ui/text/font.h"

namespace Platform {

/// Painted characters, such as the digits of a score: a picture cut into equal cells, each one em high. A character
/// that it lacks is left out, except for the blank, which is half a cell wide.
class PictureFont : public Font {
public:
    /// A broken file logs an error, and gives the system's font in its place.
    static Ref<Object> Import(const AssetFile& file);

    FontMetrics Metrics() const override { return {}; }
    bool HasCharacter(char32_t code) const override;
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const override;
    std::optional<GlyphPicture> PictureOf(uint32_t glyph, float pixelSize, FontStyle style) override;
    Ref<Texture> GetTexture() const override { return picture; }

    Ref<Texture> picture;
    std::string characters;  ///< What the cells show, row by row from the top left.
    int rows = 1;
    float advance = 1;   ///< From one character to the next, in cell widths.
    std::string narrow;  ///< Characters, such as the decimal point, that advance half as far.

private:
    /// As fractions of the picture.
    Vec2 CellSize() const;
    int Columns() const;
    float CellWidthInEms() const;
};

}  // namespace Platform
