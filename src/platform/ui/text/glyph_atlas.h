#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "platform/ui/text/typeface.h"

namespace Platform {

/// The one texture that holds the drawn glyphs of all outline fonts, so that all their text can share a draw.
///
/// It grows as glyphs are asked for. Once it is full it starts afresh, and the text on screen puts its glyphs back.
class GlyphAtlas {
public:
    static GlyphAtlas& Shared();

    /// Grows whenever texture coordinates that were handed out stop being right.
    static int Revision();

    std::optional<GlyphPicture> Find(const Typeface& typeface, uint32_t glyph, float pixelSize, FontStyle style);
    const Ref<PixelTexture>& GetTexture() const { return texture; }

private:
    static constexpr int kWidth = 2048;
    static constexpr int kFirstHeight = 256;
    static constexpr int kMaxHeight = 4096;

    /// A row of glyphs of about one height.
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };

    struct Slot {
        Rect box;     ///< In ems from the pen.
        Rect pixels;  ///< Empty for a glyph without ink.
    };

    Slot Store(const GlyphBitmap& bitmap, float pixelSize);
    Shelf& ShelfFor(int width, int height);

    Ref<PixelTexture> texture = Make<PixelTexture>(kWidth, kFirstHeight, 1);
    std::vector<Shelf> shelves;
    std::map<std::tuple<int, uint32_t, float, FontStyle>, Slot> slots;
};

}  // namespace Platform
