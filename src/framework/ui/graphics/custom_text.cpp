/*
 * Keeps punctuation marks from starting a wrapped line, and picks the alignment by the number of
 * lines, whenever an active label is marked dirty. Each mend changes the text, so the layout is
 * read afresh until no line needs one.
 */
#include "framework/ui/graphics/custom_text.h"

#include "platform/core/text.h"

namespace VelKit {

using namespace Platform;

namespace {
constexpr std::u32string_view mArkList = U"！？，。《》）：“‘、；+-";
}

void CustomText::SetVerticesDirty() {
    // The flag turns away nested calls, should setting the text or the alignment mark the label
    // dirty again.
    if (IsActiveAndEnabled() && !std::exchange(isAdjusting, true)) {
        while (BreakBeforeMark()) continue;
        SetAlignment(GetLayout().Lines().size() < 2 ? Alignment::Center : Alignment::Left);
        isAdjusting = false;
    }
    Label::SetVerticesDirty();
}

// Each line feed goes between two characters that had none between them, so the mending ends.
bool CustomText::BreakBeforeMark() {
    const std::vector<TextLine>& lines = GetLayout().Lines();
    const std::vector<TextCharacter>& characters = GetLayout().Characters();
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].characterCount == 0 || lines[i - 1].characterCount < 2) continue;
        const TextCharacter& first = characters[lines[i].firstCharacter];
        const TextCharacter& before = characters[lines[i].firstCharacter - 1];
        if (mArkList.find(first.code) == mArkList.npos || before.code == U'\n') continue;
        // With the lines "abc" and "，d", the feed goes in before c and gives "ab" and "c，d".
        SetText(ToUtf8(ToUtf16(Text()).insert(before.sourceIndex, u"\n")));
        return true;
    }
    return false;
}

}  // namespace VelKit
