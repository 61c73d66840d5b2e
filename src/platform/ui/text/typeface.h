#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/ui/text/font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace Platform {

/// How much of each pixel a glyph covers, bottom row first.
struct GlyphBitmap {
    int left = 0;  ///< From the pen, as is `bottom`.
    int bottom = 0;
    int width = 0;
    int height = 0;
    Bytes coverage;
};

/// A file of outlines, shaped by HarfBuzz and drawn by FreeType. Throws `FormatError` when it is no such file.
class Typeface {
public:
    /// How much wider, in ems, a glyph becomes when it is drawn bold.
    static constexpr float kBoldGrowth = 1.0f / 28;

    explicit Typeface(Bytes file);
    /// Maps the file, so that only the pages in use take memory.
    explicit Typeface(const std::string& path);

    /// No other typeface has had it.
    int Id() const { return id; }
    FontMetrics Metrics() const;
    bool HasCharacter(char32_t code) const;

    /// Appends the glyphs of `count` characters from `first`.
    void Shape(std::u32string_view text, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs) const;

    GlyphBitmap Draw(uint32_t glyph, float pixelSize, FontStyle style) const;

private:
    struct Release {
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    void Open(ByteSpan file);

    static inline int lastId = 0;

    int id = ++lastId;
    std::shared_ptr<const void> storage;
    std::unique_ptr<FT_FaceRec_, Release> face;
    std::unique_ptr<hb_font_t, Release> shaper;
};

}  // namespace Platform
