#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/widgets/text_editor.h"

namespace Platform {

class Image;
class Label;

/// Shows an edited text in a label: as much around the caret as fits, the caret, and the selection.
class TextView {
public:
    /// Without the focus it shows the text's beginning, and no caret. A secret shows as asterisks.
    void Show(Label& label, const TextEditor& editor, bool isSecret, bool hasFocus);
    void Blink(float seconds);

    /// The position nearest to a point in the label's space. Beyond its ends, that is one place outside the shown part.
    int PositionAt(Label& label, Vec2 point) const;
    /// The position straight above (-1) or below (1).
    int PositionBeside(Label& label, int position, int lines) const;
    Vec2 CaretOnScreen(Label& label) const;

private:
    /// Moves `first` so that the caret shows, and returns the end of what fits.
    int ScrollColumns(Label& label, const std::u32string& text, int caret);
    int ScrollLines(Label& label, const std::u32string& text, int caret);

    /// A rectangle without width in front of the character at the position.
    Rect GapAt(Label& label, int position) const;
    void ShowMarks(Label& label, const TextEditor& editor);
    void PlaceMark(Label& label, size_t index, const Rect& area, Color color);

    int first = 0;  ///< The position at which the label's text begins.
    float blinkTime = 0;
    std::vector<Ref<Image>> marks;  ///< The caret, then a band for each selected line.
};

}  // namespace Platform
