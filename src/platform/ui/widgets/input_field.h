#pragma once

#include <string>

#include "platform/core/delegate.h"
#include "platform/ui/widgets/control.h"
#include "platform/ui/widgets/text_view.h"

namespace Platform {

struct Keystroke;

/// Text that the player edits, by keyboard or input method. It has the focus while it is selected.
class InputField : public Control, public DragHandler, public SubmitHandler {
public:
    enum class Content { Any, Integer, Decimal, Alphanumeric, Password };

    /// Raised for changes made by code and by typing alike.
    Chain<const std::string&> valueChanged;
    /// Raised when the field loses the focus, as by the enter key.
    Chain<const std::string&> editEnded;

    Ref<Label> label;          ///< Shows the text, or as much around the caret as fits.
    Ref<Graphic> placeholder;  ///< Seen while there is no text.

    Content content = Content::Any;
    int characterLimit = 0;  ///< 0 means none.
    bool multiLine = false;
    bool readOnly = false;

    std::string Text() const;
    /// What the field does not accept is left out.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnDrag(const Ref<PointerEvent>& event) override;
    void OnSelect(const Ref<UiEvent>& event) override;
    void OnDeselect(const Ref<UiEvent>& event) override;
    void OnSubmit(const Ref<UiEvent>& event) override;
    void OnMove(const Ref<UiEvent>& event) override;

    void OnRectChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void DropReferences() override;

private:
    bool Accepts(const TextEditor& target, char32_t code) const;
    void Type(TextEditor& target, std::string_view text) const;
    void Apply(const Keystroke& stroke);
    void ApplyShortcut(Key key);
    void MoveCaretTo(const PointerEvent& event, bool extend);
    void ShowText();

    TextEditor editor;
    TextView view;
    bool focused = false;
    int64_t focusFrame = 0;
    std::string composition;
};

}  // namespace Platform
