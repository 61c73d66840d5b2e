/*
 * Edits a text through two positions, the caret and the anchor, with the selection lying between
 * them. Each edit replaces that range and folds both positions to one, so typing and erasing share
 * one path.
 */
#include "platform/ui/widgets/text_editor.h"

#include <algorithm>

namespace Platform {

void TextEditor::SetText(std::u32string value) {
    // Setting an equal text keeps the caret and the selection where they are.
    if (value == text) return;
    text = std::move(value);
    MoveCaret(static_cast<int>(text.size()));
}

void TextEditor::MoveCaret(int position, bool extend) {
    // Callers may pass positions outside the text, such as -1, and rely on this clamp.
    caret = std::clamp(position, 0, static_cast<int>(text.size()));
    if (!extend) anchor = caret;
}

void TextEditor::Step(int direction, bool extend) {
    if (extend || caret == anchor) return MoveCaret(caret + direction, extend);
    // With 2 to 5 selected, a step left goes to 2 and a step right to 5, not one further.
    MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd());
}

std::u32string TextEditor::Selection() const {
    return text.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = static_cast<int>(text.size());
}

void TextEditor::Insert(std::u32string_view piece) {
    const int start = SelectionStart();
    text.replace(start, SelectionEnd() - start, piece);
    MoveCaret(start + static_cast<int>(piece.size()));
}

void TextEditor::Erase(int direction) {
    // Selects the neighbour so that Insert can remove it: caret 2 in "abc" with -1 selects "b". At
    // the text's edge the clamp leaves the selection empty, and nothing goes.
    if (caret == anchor) MoveCaret(caret + direction, true);
    Insert({});
}

}  // namespace Platform
