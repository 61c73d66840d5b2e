/*
 * Finds links under a screen point and colours ranges of characters; the tints are kept here and
 * put on the layout again at each mesh build, until the text differs.
 */
#include "platform/ui/rich_label.h"

namespace Platform {

std::optional<TextLink> RichLabel::LinkAt(Vec2 screenPoint, const Ref<Camera>& camera) {
    const std::optional<Vec2> point = GetRectTransform()->ScreenToLocal(screenPoint, camera);
    const TextLink* link = point ? GetLayout().LinkAt(*point) : nullptr;
    return link ? std::optional(*link) : std::nullopt;
}

void RichLabel::TintCharacters(int first, int count, Color color) {
    ForgetTintsOfOtherText();
    const TintedRange range{first, count, color};
    // Repeating a tint moves it to the end, so the list does not grow and the newest request is
    // applied last.
    std::erase(tints, range);
    tints.push_back(range);
    SetVerticesDirty();
}

void RichLabel::PopulateMesh(MeshBuilder& mesh) {
    ForgetTintsOfOtherText();
    for (const TintedRange& range : tints) EditLayout().Tint(range.first, range.count, range.color);
    Label::PopulateMesh(mesh);
}

void RichLabel::ForgetTintsOfOtherText() {
    if (tintedText == Text()) return;
    tintedText = Text();
    tints.clear();
}

}  // namespace Platform
