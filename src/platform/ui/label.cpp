/*
 * Lays out text when asked and turns it into glyph quads, caching the layout, the preferred width
 * and the wrapped height. A changed setting drops all three. A changed rectangle is noticed on use
 * instead, by comparing the box or width that the cached result was made for.
 */
#include "platform/ui/label.h"

namespace Platform {

TextSettings Label::Settings() const {
    return {.font = font,
            .size = static_cast<float>(fontSize),
            .style = fontStyle,
            .alignment = alignment,
            .lineSpacing = lineSpacing,
            .richText = richText,
            .wrap = wrap,
            .truncate = truncate,
            .bestFit = bestFit,
            .minSize = minSize,
            .maxSize = maxSize,
            .box = GetRectTransform()->GetRect()};
}

const TextLayout& Label::GetLayout() { return EditLayout(); }

TextLayout& Label::EditLayout() {
    if (!layout || layout->Box() != GetRectTransform()->GetRect()) layout.emplace(text, Settings());
    return *layout;
}

Vec2 Label::NaturalExtent(bool wrapped) const {
    TextSettings settings = Settings();
    settings.wrap = wrapped;
    // Both would fit the text to the present box and so hide the size that it wants.
    settings.truncate = settings.bestFit = false;
    return TextLayout(text, settings).Extent();
}

float Label::PreferredWidth() {
    // Without wrapping the width is taken not to depend on the rectangle, so it lasts until a
    // setting changes.
    if (!preferredWidth) preferredWidth = NaturalExtent(false).x;
    return *preferredWidth;
}

float Label::PreferredHeight() {
    const float width = GetRectTransform()->Size().x;
    if (!wrappedSize || wrappedSize->x != width) wrappedSize = {width, NaturalExtent(wrap).y};
    return wrappedSize->y;
}

LayoutSizes Label::Measure(Axis axis) {
    return {.min = 0, .preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::PopulateMesh(MeshBuilder& mesh) { GetLayout().AddGlyphs(mesh, GetColor(), PixelsPerUnit()); }

void Label::OnSettingChanged() {
    layout.reset();
    preferredWidth.reset();
    wrappedSize.reset();
    Graphic::OnSettingChanged();
}

void Label::DropReferences() {
    layout.reset();
    Graphic::DropReferences();
}

}  // namespace Platform
