/*
 * Shapes and draws text with a typeface from a font file, borrowing from the system's font the
 * characters that the file lacks. Shape cuts the text into runs of one typeface and marks borrowed
 * glyph ids with their top bit; PictureOf reads that bit to pick the typeface to draw from. Both
 * kinds of glyph go to the shared atlas, so one texture serves a mixed line.
 */
#include "platform/ui/text/outline_font.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Platform {
namespace {

/// Marks the id of a glyph of the system's font. Ids in a font file have 16 bits.
constexpr uint32_t kBorrowed = 1u << 31;
constexpr float kTabWidth = 1;

const std::shared_ptr<const Typeface>& SystemTypeface() {
    // Loaded at the first call. If that throws, the static stays unset and the next call tries
    // again.
    static Lasting<std::shared_ptr<const Typeface>> typeface([] {
        try {
            return std::make_shared<const Typeface>(std::string(Font::kDefaultFile));
        } catch (const IoError& error) {
            throw IoError("{}: install the package fonts-wqy-microhei", error.what());
        }
    }());
    return *typeface;
}

bool IsControl(char32_t code) { return code < U' ' || (code >= 0x7F && code < 0xA0); }

const AssetImporter kImporter(typeid(Font), {".ttf", ".otf", ".ttc"}, &OutlineFont::Import);

}  // namespace

const Ref<Font>& Font::Default() {
    static Lasting<Ref<Font>> font(Make<OutlineFont>(SystemTypeface()));
    return *font;
}

Ref<Object> OutlineFont::Import(const AssetFile& file) {
    try {
        return Make<OutlineFont>(std::make_shared<const Typeface>(Bytes(file.bytes.begin(), file.bytes.end())));
    } catch (const FormatError& error) {
        Log::Error("{}: {}", file.path, error.what());
        return Make<OutlineFont>(SystemTypeface());
    }
}

std::vector<ShapedGlyph> OutlineFont::Shape(std::u32string_view text) const {
    const auto typefaceFor = [&](char32_t code) -> const Typeface* {
        if (IsControl(code)) return nullptr;
        // A character that neither typeface has stays with the font's own.
        return HasCharacter(code) || !SystemTypeface()->HasCharacter(code) ? typeface.get() : SystemTypeface().get();
    };

    std::vector<ShapedGlyph> glyphs;
    // Each pass handles the run from first up to end. If only the third character of four is
    // borrowed, the runs are 0 to 2, 2 to 3 and 3 to 4. A control character is a run by itself.
    for (size_t first = 0, end = 1; first < text.size(); first = end++) {
        const Typeface* const chosen = typefaceFor(text[first]);
        const size_t known = glyphs.size();
        if (chosen) {
            while (end < text.size() && typefaceFor(text[end]) == chosen) ++end;
            // Appends to the glyphs of earlier runs, so `known` marks where this run begins.
            chosen->Shape(text, first, end - first, glyphs);
        } else if (text[first] == U'\t') {
            // A tab only takes room; other control characters give no glyph at all.
            glyphs.push_back({.id = kNoInk, .character = static_cast<int>(first), .advance = kTabWidth});
        }
        if (chosen && chosen != typeface.get()) {
            for (size_t i = known; i < glyphs.size(); ++i) glyphs[i].id |= kBorrowed;
        }
    }
    return glyphs;
}

std::optional<GlyphPicture> OutlineFont::PictureOf(uint32_t glyph, float pixelSize, FontStyle style) {
    // This must come first, because the id without ink has every bit set, the borrowed mark
    // included.
    if (glyph == kNoInk) return std::nullopt;
    const Typeface& source = glyph & kBorrowed ? *SystemTypeface() : *typeface;
    return GlyphAtlas::Shared().Find(source, glyph & ~kBorrowed, pixelSize, style);
}

Ref<Texture> OutlineFont::GetTexture() const { return GlyphAtlas::Shared().GetTexture(); }

}  // namespace Platform
