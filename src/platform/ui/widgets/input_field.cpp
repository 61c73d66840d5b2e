/*
 * Edits text in a `TextEditor` and draws it through a `TextView`. Typed, pasted and assigned text
 * all pass through `Type`, which filters it by content and length. While the field is focused,
 * `OnUpdate` feeds each keystroke to `Apply`, which changes the editor, redraws and then raises
 * `valueChanged`. Text that an input method is still composing is kept apart in `composition` and
 * is only drawn. Being selected brings the focus and losing the selection ends it, but the enter
 * key ends the focus alone.
 */
#include "platform/ui/widgets/input_field.h"

#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/input/devices.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace Platform {

std::string InputField::Text() const { return ToUtf8(editor.Text()); }

void InputField::SetText(const std::string& text) {
    const std::u32string before = editor.Text();
    SetTextWithoutNotify(text);
    if (editor.Text() != before) valueChanged(Text());
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    // Typed into an empty editor first, so that `Accepts` judges each character by what precedes
    // it. The field's own text is replaced only afterwards.
    TextEditor accepted;
    Type(accepted, text);
    editor.SetText(accepted.Text());
    if (IsActiveAndEnabled()) ShowText();
}

bool InputField::Accepts(const TextEditor& target, char32_t code) const {
    if (code < U' ' || code == 0x7F) return code == U'\n' && multiLine && content == Content::Any;
    const bool isDigit = code >= U'0' && code <= U'9';
    // Nothing may go in front of a minus sign: with "-5" and the caret at 0, a digit would give
    // "3-5".
    const bool isBeforeSign = target.Caret() == 0 && target.Text().starts_with(U'-');
    const bool fitsInteger = !isBeforeSign && (isDigit || (code == U'-' && target.Caret() == 0));
    switch (content) {
        case Content::Integer: return fitsInteger;
        case Content::Decimal:
            return fitsInteger || (code == U'.' && !isBeforeSign && target.Text().find(code) == std::u32string::npos);
        case Content::Alphanumeric: return isDigit || (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
        default: return true;
    }
}

void InputField::Type(TextEditor& target, std::string_view text) const {
    const auto unitsOf = [](std::u32string_view piece) { return Length(ToUtf8(piece)); };
    // Removes the selection before measuring, so that text typed over it gets its room under the
    // limit.
    target.Insert({});
    int length = unitsOf(target.Text());
    for (const char32_t code : ToUtf32(text)) {
        if (!Accepts(target, code)) continue;
        length += unitsOf({&code, 1});
        // Refused characters were skipped before they counted. With a limit of 5 and "abc"
        // present, pasting "d", a tab and "ef" gives "abcde".
        if (characterLimit > 0 && length > characterLimit) return;
        target.Insert({&code, 1});
    }
}

void InputField::Focus() {
    if (focused || !AcceptsInput()) return;
    // Set before `Select`, which can lead back here through `OnSelect`. The test above then ends
    // the second call.
    focused = true;
    focusFrame = Clock::FrameCount();
    Select();
    ShowText();
}

void InputField::Unfocus() {
    // Clearing the flag first keeps `editEnded` to one call, even if a listener disables or
    // deselects the field.
    if (!std::exchange(focused, false)) return;
    composition.clear();
    editor.MoveCaret(editor.Caret());
    Devices::EndTextEntry();
    if (IsActiveAndEnabled()) ShowText();
    editEnded(Text());
}

void InputField::OnPointerDown(const Ref<PointerEvent>& event) {
    Control::OnPointerDown(event);
    // Needed besides the selection: after the enter key the field may still be selected but
    // without the focus.
    Focus();
    MoveCaretTo(*event, Input::KeyIsDown(Key::Shift));
}

void InputField::OnDrag(const Ref<PointerEvent>& event) { MoveCaretTo(*event, true); }

void InputField::MoveCaretTo(const PointerEvent& event, bool extend) {
    if (!focused || !label) return;
    const auto point = label->GetRectTransform()->ScreenToLocal(event.position, event.pressHit.camera);
    if (!point) return;
    editor.MoveCaret(view.PositionAt(*label, *point), extend);
    ShowText();
}

void InputField::OnSelect(const Ref<UiEvent>& event) {
    Control::OnSelect(event);
    Focus();
}

void InputField::OnDeselect(const Ref<UiEvent>& event) {
    Control::OnDeselect(event);
    Unfocus();
}

void InputField::OnSubmit(const Ref<UiEvent>&) { Focus(); }

void InputField::OnMove(const Ref<UiEvent>& event) {
    // While the field is edited, the arrow keys move the caret and must not lead to a neighbour.
    if (!focused) Control::OnMove(event);
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    // Ends the edit, and so raises `editEnded`, before the base gives up the selection.
    Unfocus();
    Control::OnDisable();
}

void InputField::OnUpdate() {
    if (!focused) return;
    // The enter key that gave the focus must not take it away again.
    const bool isNew = focusFrame == Clock::FrameCount();
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // The focus is tested for each stroke, because an earlier one may have ended it. The rest
        // of the frame's strokes are then dropped.
        if (focused && !(isNew && stroke.key == Key::Enter)) Apply(stroke);
    }
    if (!focused) return;
    if (!readOnly && composition != Input::Composition()) {
        composition = Input::Composition();
        ShowText();
    }
    view.Blink(Clock::UnscaledDeltaTime());
}

void InputField::Apply(const Keystroke& stroke) {
    // While an input method composes, the keys are its own.
    if (stroke.text.empty() && !composition.empty()) return;
    composition.clear();

    // Kept to tell a change of text from a mere move of the caret, and to undo edits of a
    // read-only field.
    const TextEditor before = editor;
    const int length = static_cast<int>(editor.Text().size());
    switch (stroke.key) {
        case Key::None: Type(editor, stroke.text); break;
        case Key::Backspace: editor.Erase(-1); break;
        case Key::Delete: editor.Erase(1); break;
        case Key::Left: editor.Step(-1, stroke.shift); break;
        case Key::Right: editor.Step(1, stroke.shift); break;
        case Key::Home: editor.MoveCaret(0, stroke.shift); break;
        case Key::End: editor.MoveCaret(length, stroke.shift); break;
        case Key::Up:
        case Key::Down:
            if (label)
                editor.MoveCaret(view.PositionBeside(*label, editor.Caret(), stroke.key == Key::Up ? -1 : 1),
                                 stroke.shift);
            break;
        case Key::Back: return Unfocus();
        case Key::Enter:
            if (!multiLine) return Unfocus();
            // Goes through `Type`, so a line break is still subject to the content and the limit.
            // A multi-line Integer field ignores it.
            Type(editor, "\n");
            break;
        default:
            if (stroke.control) ApplyShortcut(stroke.key);
    }

    // Read-only fields run the edit and then take it back, caret included. Moving the caret,
    // selecting and copying leave the text equal and so survive.
    if (readOnly && editor.Text() != before.Text()) editor = before;
    ShowText();
    if (editor.Text() != before.Text()) valueChanged(Text());
}

void InputField::ApplyShortcut(Key key) {
    if (key == Key::A) editor.SelectAll();
    if (key == Key::V) Type(editor, Devices::ReadClipboard());
    if ((key != Key::C && key != Key::X) || editor.Selection().empty()) return;
    // A password never reaches the clipboard. Cutting still removes the selected part.
    if (content != Content::Password) Devices::WriteClipboard(ToUtf8(editor.Selection()));
    if (key == Key::X) editor.Insert({});
}

void InputField::OnRectChanged() { ShowText(); }

void InputField::ShowText() {
    TextEditor shown = editor;
    // The composition goes into a copy at the caret, so `Text` does not contain it until it
    // arrives as a keystroke. It does hide the placeholder.
    if (!composition.empty()) shown.Insert(ToUtf32(composition));
    if (placeholder) placeholder->SetEnabled(shown.Text().empty());
    if (!label) return;

    label->SetRichText(false);
    label->SetWrap(multiLine);
    view.Show(*label, shown, content == Content::Password, focused);
    // Repeated at every redraw while focused, to pass on where the caret is now.
    if (focused) Devices::BeginTextEntry(view.CaretOnScreen(*label));
}

void InputField::DropReferences() {
    view = {};
    Control::DropReferences();
}

}  // namespace Platform
