#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/text/text_layout.h"

namespace Platform {

/// Shows text; `TextSettings` explains the settings. Each glyph with ink is one quad of the mesh.
class Label : public Graphic, public LayoutSource {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }

    /// The default font unless another is set.
    Ref<Font> GetFont() const { return font ? font : Font::Default(); }
    void SetFont(Ref<Font> value) { Change(font, std::move(value)); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { Change(fontSize, value); }
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value) { Change(fontStyle, value); }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { Change(alignment, value); }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { Change(lineSpacing, value); }
    bool IsRichText() const { return richText; }
    void SetRichText(bool value) { Change(richText, value); }
    bool Wraps() const { return wrap; }
    void SetWrap(bool value) { Change(wrap, value); }
    bool Truncates() const { return truncate; }
    void SetTruncate(bool value) { Change(truncate, value); }
    bool UsesBestFit() const { return bestFit; }
    void SetBestFit(bool value) { Change(bestFit, value); }
    int MinSize() const { return minSize; }
    void SetMinSize(int value) { Change(minSize, value); }
    int MaxSize() const { return maxSize; }
    void SetMaxSize(int value) { Change(maxSize, value); }

    /// The settings with the present rectangle as their box, for laying out another text as this label would.
    TextSettings Settings() const;

    /// Lines, characters and links, in local space. Up to date also while inactive; valid until the next change.
    const TextLayout& GetLayout();

    /// The width with no wrapping, and the height at the present width. Best fit has no part in either.
    float PreferredWidth();
    float PreferredHeight();

    Ref<Texture> MainTexture() const override { return GetFont()->GetTexture(); }
    LayoutSizes Measure(Axis axis) override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;
    bool SnapsToPixels() const override { return true; }
    void OnSettingChanged() override;
    void DropReferences() override;

    TextLayout& EditLayout();

private:
    friend void DescribeGraphics();

    Vec2 NaturalExtent(bool wrapped) const;

    std::string text;
    Ref<Font> font;
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
    bool truncate = false;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    std::optional<TextLayout> layout;
    std::optional<float> preferredWidth;
    std::optional<Vec2> wrappedSize;  ///< The width that the preferred height was last found for, and that height.
};

}  // namespace Platform
