#pragma once

#include "platform/scene/asset.h"
#include "platform/ui/text/typeface.h"

namespace Platform {

/// A TrueType or OpenType font, sharp at every size. What it lacks is taken from the system's font.
class OutlineFont : public Font {
public:
    explicit OutlineFont(std::shared_ptr<const Typeface> typeface) : typeface(std::move(typeface)) {}

    /// A broken file logs an error, and gives the system's font in its place.
    static Ref<Object> Import(const AssetFile& file);

    FontMetrics Metrics() const override { return typeface->Metrics(); }
    bool HasCharacter(char32_t code) const override { return typeface->HasCharacter(code); }
    float BoldGrowth() const override { return Typeface::kBoldGrowth; }
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const override;
    std::optional<GlyphPicture> PictureOf(uint32_t glyph, float pixelSize, FontStyle style) override;
    Ref<Texture> GetTexture() const override;

private:
    std::shared_ptr<const Typeface> typeface;
};

}  // namespace Platform
