#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool Has(FontStyle style, FontStyle part) { return (style | part) == style; }

/// How far a line reaches above and below its baseline.
struct FontMetrics {
    float ascent = 1;
    float descent = 0;
};

struct ShapedGlyph {
    uint32_t id = 0;
    int character = 0;  ///< The index of the code point that it shows.
    float advance = 0;
    Vec2 offset{0, 0};
};

struct GlyphPicture {
    Rect box;  ///< From the pen.
    Rect uv;
};

/// Turns characters into glyphs, and glyphs into parts of one texture. Every length is in ems: fractions of the size.
class Font : public GraphicsAsset {
public:
    /// The system's Chinese and Latin font.
    static const Ref<Font>& Default();
    static constexpr char kDefaultFile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    virtual FontMetrics Metrics() const = 0;
    virtual bool HasCharacter(char32_t code) const = 0;
    /// What a bold glyph adds to its advance.
    virtual float BoldGrowth() const { return 0; }

    /// From left to right. A line feed gives no glyph.
    virtual std::vector<ShapedGlyph> Shape(std::u32string_view text) const = 0;

    /// None for a glyph without ink. Valid until `GlyphAtlas::Revision` changes.
    virtual std::optional<GlyphPicture> PictureOf(uint32_t glyph, float pixelSize, FontStyle style) = 0;
    virtual Ref<Texture> GetTexture() const = 0;

protected:
    /// The id of a glyph that only takes room.
    static constexpr uint32_t kNoInk = ~0u;
};

}  // namespace Platform
