/*
 * Opens one font file in both FreeType and HarfBuzz, which read the same bytes in place. A
 * constructor must set the storage before it calls Open, and the storage must outlive both
 * handles; it does, because it is declared before them and members are destroyed in reverse order.
 * Metrics and shaping give ems, which hold at any size, while Draw works in pixels.
 */
#include "platform/ui/text/typeface.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "platform/core/error.h"

namespace Platform {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr float kSubpixels = 64;
// In 16.16 fixed point, 0x3600 is about 0.21, so a point 100 above the baseline moves 21 to the
// right and the baseline stays put.
constexpr FT_Matrix kItalicSlant{0x10000, 0x3600, 0, 0x10000};

template <auto Free, class T>
auto Own(T* resource) {
    return std::unique_ptr<T, decltype(Free)>(resource, Free);
}

// Started at the first use and shared by all faces. If it throws, the static stays unset and the
// next call tries again.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) throw StateError("FreeType did not start");
        return made;
    }();
    return library;
}

}  // namespace

void Typeface::Release::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }
void Typeface::Release::operator()(hb_font_t* font) const { hb_font_destroy(font); }

Typeface::Typeface(Bytes file) {
    const auto kept = std::make_shared<const Bytes>(std::move(file));
    storage = kept;
    Open(*kept);
}

Typeface::Typeface(const std::string& path) {
    const std::shared_ptr<hb_blob_t> mapping(hb_blob_create_from_file_or_fail(path.c_str()), hb_blob_destroy);
    if (!mapping) throw IoError("The font {} cannot be read", path);
    storage = mapping;
    unsigned length = 0;
    const char* data = hb_blob_get_data(mapping.get(), &length);
    Open(AsBytes({data, length}));
}

void Typeface::Open(ByteSpan file) {
    FT_Face opened = nullptr;
    FT_New_Memory_Face(Library(), file.data(), static_cast<FT_Long>(file.size()), 0, &opened);
    face.reset(opened);
    // The error code above is not needed, since a failed opening leaves the face null. An em of
    // zero units is refused because the measures are divided by it.
    if (!face || !FT_IS_SCALABLE(face) || !FT_IS_SFNT(face) || face->units_per_EM == 0) {
        throw FormatError("Not a TrueType or OpenType font");
    }
    const auto blob = Own<hb_blob_destroy>(
        hb_blob_create(AsChars(file).data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // The font keeps its own reference to the face, and the face to the blob, so the local ones
    // may go. The scale stays at its default, the font's own units, which is why Shape divides by
    // the em.
    shaper.reset(hb_font_create(Own<hb_face_destroy>(hb_face_create(blob.get(), 0)).get()));
}

FontMetrics Typeface::Metrics() const {
    const float em = face->units_per_EM;
    // FreeType gives the descender as negative below the baseline. With 1000 units, 880 and -120
    // become 0.88 and 0.12.
    return {.ascent = face->ascender / em, .descent = -face->descender / em};
}

bool Typeface::HasCharacter(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), code, &glyph);
}

void Typeface::Shape(std::u32string_view text, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs) const {
    // Without ligatures each character has a glyph of its own, to colour and to put a caret beside.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    const auto buffer = Own<hb_buffer_destroy>(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index in the whole text is the cluster, so glyphs name their character in that text even
    // when the run starts at 5.
    for (size_t i = first; i < first + count; ++i) hb_buffer_add(buffer.get(), text[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("zh", -1));
    // Fills in only what is still unset, here the script, so the direction and language above
    // stay.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), &kNoLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* found = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = face->units_per_EM;
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({.id = found[i].codepoint,
                          .character = static_cast<int>(found[i].cluster),
                          .advance = placed[i].x_advance / em,
                          .offset = {placed[i].x_offset / em, placed[i].y_offset / em}});
    }
}

// Although const, this changes the size and the glyph slot of the face, which the next call
// overwrites. When FreeType reports an error, the bitmap is empty.
GlyphBitmap Typeface::Draw(uint32_t glyph, float pixelSize, FontStyle style) const {
    // At 72 dots per inch a point is a pixel, so 16.5 pixels are passed as 1056.
    if (FT_Set_Char_Size(face.get(), 0, std::lround(pixelSize * kSubpixels), 72, 72)) return {};
    if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (Has(style, FontStyle::Bold)) {
        // At 28 pixels this is 64, one whole pixel in width, and half a pixel in height.
        const FT_Pos growth = std::lround(pixelSize * kSubpixels * kBoldGrowth);
        FT_Outline_EmboldenXY(&slot->outline, growth, growth / 2);
    }
    if (Has(style, FontStyle::Italic)) FT_Outline_Transform(&slot->outline, &kItalicSlant);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    GlyphBitmap bitmap{slot->bitmap_left, slot->bitmap_top - height, width, height};
    // FreeType's first row is the top one, so the rows are copied from the last. A row may be
    // padded, so the pitch steps between rows but only the width is copied.
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* start = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + width);
    }
    return bitmap;
}

}  // namespace Platform
