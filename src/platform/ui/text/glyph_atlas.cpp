/*
 * Keeps drawn glyphs in rows of one shared texture, so that a glyph is drawn again only for a new
 * typeface, size or style, or after the texture was emptied. Find looks for a slot; on a miss,
 * Store copies the bitmap to a shelf that ShelfFor picks or opens. Growing or emptying the texture
 * raises the revision, after which texture coordinates handed out earlier must be asked for again.
 */
#include "platform/ui/text/glyph_atlas.h"

#include "platform/core/lasting.h"

namespace Platform {
namespace {

/// Larger text is drawn at this size and stretched.
constexpr float kMaxPixelSize = 192;
constexpr int kMaxGlyphSide = 1024;
constexpr int kShelfStep = 8;

int revision = 0;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static Lasting<GlyphAtlas> atlas;
    return *atlas;
}

int GlyphAtlas::Revision() { return revision; }

std::optional<GlyphPicture> GlyphAtlas::Find(const Typeface& typeface, uint32_t glyph, float pixelSize,
                                             FontStyle style) {
    // Written as a negation so that NaN is turned away too.
    if (!(pixelSize > 0)) return std::nullopt;
    // Quarter pixel steps let nearly equal sizes share a slot: 20.1 becomes 80.4, then 80, then
    // 20.
    const float size = std::round(Clamp(pixelSize, 1, kMaxPixelSize) * 4) / 4;
    const std::tuple key(typeface.Id(), glyph, size, style);
    auto found = slots.find(key);
    if (found == slots.end()) {
        const Slot slot = Store(typeface.Draw(glyph, size, style), size);
        // Inserts only after Store has returned, because making room there may clear the whole
        // map. Glyphs without ink get a slot as well, which spares drawing them again.
        found = slots.emplace(key, slot).first;
    }
    const auto& [box, pixels] = found->second;
    if (pixels.width == 0) return std::nullopt;
    return GlyphPicture{box, Rect::FromCorners(pixels.Min() / texture->Size(), pixels.Max() / texture->Size())};
}

/// The quad takes in a clear pixel on each side, so that a stretched or turned glyph has smooth edges.
GlyphAtlas::Slot GlyphAtlas::Store(const GlyphBitmap& bitmap, float pixelSize) {
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kMaxGlyphSide) return {};
    const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
    Shelf& shelf = ShelfFor(size.x, size.y);
    const glm::ivec2 at(std::exchange(shelf.used, shelf.used + size.x), shelf.y);

    Picture picture(bitmap.width, bitmap.height, 1);
    picture.pixels = bitmap.coverage;
    texture->Paste(picture, at.x + 1, at.y + 1);

    const Vec2 corner(bitmap.left - 1, bitmap.bottom - 1);
    return {Rect::FromCorners(corner / pixelSize, (corner + Vec2(size)) / pixelSize), Rect::FromCorners(at, at + size)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // Rounding up lets glyphs of similar height share a shelf: 21 becomes 24.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= kWidth) return shelf;
    }

    int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > kMaxHeight) {
        texture->SetPicture(Picture(kWidth, kMaxHeight, 1));
        shelves.clear();
        slots.clear();
        y = 0;
        ++revision;
    }
    // The slots hold pixels and stay right, but coordinates given as fractions of the height do
    // not, hence the new revision.
    while (y + height > texture->Height()) {
        texture->Resize(kWidth, texture->Height() * 2);
        ++revision;
    }
    return shelves.emplace_back(y, height);
}

}  // namespace Platform
