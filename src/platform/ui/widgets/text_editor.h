#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// A text with a caret and a selection. Positions count code points.
class TextEditor {
public:
    const std::u32string& Text() const { return text; }
    void SetText(std::u32string value);

    int Caret() const { return caret; }
    /// Selects from the old caret, or from where the selection began, when `extend` is set.
    void MoveCaret(int position, bool extend = false);
    /// One place to the left (-1) or right (1). Without `extend`, a selection only folds to that side.
    void Step(int direction, bool extend);

    int SelectionStart() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    std::u32string Selection() const;
    void SelectAll();

    /// Puts the piece in place of the selection.
    void Insert(std::u32string_view piece);
    /// Removes the selection, or else the neighbour to the left (-1) or right (1).
    void Erase(int direction);

private:
    std::u32string text;
    int caret = 0;
    int anchor = 0;
};

}  // namespace Platform
