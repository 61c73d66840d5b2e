#pragma once

#include "fishing/table/ui/popup/window_base.h"

namespace Platform {
class Toggle;
}

namespace Fish {

/// A question or a notice that stays until one of its buttons is pressed; the back key does not close it.
///
///     if (const auto box = MessageBox::Inst()) box->Show(leave, stay, "string_leave_table");
///
/// Every text is a key of the language table, or else is shown as it is. Handlers add up over calls, each only once,
/// and may be empty.
class MessageBox : public WindowBase {
public:
    using MessageCallback = Callback;
    using MessageCallback2 = Delegate<void(bool dontPromptAgain)>;
    using Text = const std::string&;

    /// Opens a further box on every call. Empty without the popup layer or the template.
    static Ref<MessageBox> Inst();
    /// The box that was opened last.
    static Ref<MessageBox> Current();

    /// With the OK button alone.
    void Show(Text detail);
    void Show(MessageCallback ok, Text detail);
    /// With both buttons.
    void Show(MessageCallback ok, MessageCallback cancel, Text detail);
    void Show(MessageCallback ok, MessageCallback cancel, Text detail, Text textOk, Text textCancel, bool showClose);
    void ShowWithChangeBtnText(MessageCallback ok, MessageCallback cancel, Text detail, Text textOk);
    /// With both buttons and the toggle, whose state `toggled` hears after either.
    void Show(MessageCallback ok, MessageCallback cancel, MessageCallback2 toggled, Text detail);

    /// `destroyed` runs when the box goes, for whatever reason.
    void ShowWithDestroy(MessageCallback ok, Text detail, MessageCallback destroyed);
    void ShowWithDestroy(MessageCallback ok, MessageCallback cancel, Text detail, MessageCallback destroyed);

    /// Forgets the handlers of the buttons and the toggle.
    void RemoveCallBack();

    void OnbtnOk() { Answer(okHandlers); }
    void OnbtnCancel() { Answer(cancelHandlers); }
    void OnBtnClose() { Dismiss("se_click_close_sure"); }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void DropReferences() override;

private:
    void SetText(std::string_view path, Text key);
    void SetShown(std::string_view path, bool shown);
    void Answer(const Chain<>& handlers);
    void Dismiss(Text sound);

    Chain<> okHandlers;
    Chain<> cancelHandlers;
    Chain<bool> toggleHandlers;
    MessageCallback destroyCallback;
    Ref<Platform::Toggle> dontPromptAgain;
};

}  // namespace Fish
