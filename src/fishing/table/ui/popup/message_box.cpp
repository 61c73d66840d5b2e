/*
 * Runs a message box from opening to its answer. `Inst` loads a new box, one of the `Show`
 * overloads stores handlers and fills in the texts, and a button leads to `Answer` or straight to
 * `Dismiss`. `Answer` runs the button's handlers, then the toggle's, and then dismisses the box.
 * The callback for destruction is kept apart from these chains, so it still runs after they are
 * cleared.
 */
#include "fishing/table/ui/popup/message_box.h"

#include "fishing/config/config.h"
#include "fishing/shell/utils.h"
#include "fishing/table/ui/popup/ui_popup.h"
#include "platform/core/lasting.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/toggle.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr char kBody[] = "anchor/tips";
constexpr char kOk[] = "anchor/btnOK";
constexpr char kCancel[] = "anchor/btnCancel";
constexpr char kClose[] = "anchor/btnClose";
constexpr char kToggleRow[] = "anchor/tips_dont_prompt_again";

Ref<MessageBox>& Latest() {
    static Lasting<Ref<MessageBox>> latest;
    return *latest;
}

template <class Handlers, class Handler>
void AddOnce(Handlers& handlers, const Handler& handler) {
    handlers -= handler;
    handlers += handler;
}

}  // namespace

Ref<MessageBox> MessageBox::Inst() {
    const auto box = UIPopup::Load<MessageBox>("ui_base", "message_box", false);
    // A failed load leaves the earlier box as the current one.
    if (box) Latest() = box;
    return box;
}

Ref<MessageBox> MessageBox::Current() { return Latest(); }

void MessageBox::OnCreate() {
    WindowBase::OnCreate();
    if (const auto toggle = Node()->Find("anchor/tips_dont_prompt_again/Toggle")) {
        dontPromptAgain = toggle->GetComponent<Toggle>();
    }
    Utils::BindButton(Node(), kOk, {this, &MessageBox::OnbtnOk});
    Utils::BindButton(Node(), kCancel, {this, &MessageBox::OnbtnCancel});
    Utils::BindButton(Node(), kClose, {this, &MessageBox::OnBtnClose});
    RequestSound("se_effect_pop");
    // Has to come after `WindowBase::OnCreate`, since an entry made there would let the back key
    // close the box.
    DelBackKey();
}

void MessageBox::Show(Text detail) {
    SetText(kBody, detail);
    // Without the cancel button beside it, the OK button goes to x = 0 of its parent.
    if (const auto ok = Node()->Find(kOk)) ok->SetLocalPosition({0, -60, 0});
    SetShown(kCancel, false);
    SetShown(kToggleRow, false);
}

void MessageBox::Show(MessageCallback ok, Text detail) {
    AddOnce(okHandlers, ok);
    Show(detail);
}

void MessageBox::Show(MessageCallback ok, MessageCallback cancel, Text detail) {
    AddOnce(okHandlers, ok);
    AddOnce(cancelHandlers, cancel);
    SetText(kBody, detail);
    SetShown(kToggleRow, false);
}

void MessageBox::Show(MessageCallback ok, MessageCallback cancel, Text detail, Text textOk, Text textCancel,
                      bool showClose) {
    ShowWithChangeBtnText(std::move(ok), std::move(cancel), detail, textOk);
    SetText("anchor/btnCancel/TextPro", textCancel);
    // False does not hide the button; it stays as the template has it.
    if (showClose) SetShown(kClose, true);
}

void MessageBox::ShowWithChangeBtnText(MessageCallback ok, MessageCallback cancel, Text detail, Text textOk) {
    Show(std::move(ok), std::move(cancel), detail);
    // The label may sit under either name. `SetText` passes over a path that does not exist, so
    // both can be tried.
    SetText("anchor/btnOK/Text", textOk);
    SetText("anchor/btnOK/TextPro", textOk);
}

// Leaves the toggle row as the template has it, whereas the other overloads hide it.
void MessageBox::Show(MessageCallback ok, MessageCallback cancel, MessageCallback2 toggled, Text detail) {
    AddOnce(okHandlers, ok);
    AddOnce(cancelHandlers, cancel);
    AddOnce(toggleHandlers, toggled);
    SetText(kBody, detail);
    SetText("anchor/tips_dont_prompt_again/text", "string_buzaitishi");
}

void MessageBox::ShowWithDestroy(MessageCallback ok, Text detail, MessageCallback destroyed) {
    // Assigned, not added: a later call replaces the callback, unlike the button handlers.
    destroyCallback = std::move(destroyed);
    Show(std::move(ok), detail);
}

void MessageBox::ShowWithDestroy(MessageCallback ok, MessageCallback cancel, Text detail, MessageCallback destroyed) {
    destroyCallback = std::move(destroyed);
    Show(std::move(ok), std::move(cancel), detail);
}

void MessageBox::SetText(std::string_view path, Text key) {
    if (const auto element = Node()->Find(path)) {
        if (const auto label = element->GetComponent<Label>()) label->SetText(Config::Str(key));
    }
}

void MessageBox::SetShown(std::string_view path, bool shown) {
    if (const auto element = Node()->Find(path)) element->SetActive(shown);
}

void MessageBox::RemoveCallBack() {
    okHandlers.Clear();
    cancelHandlers.Clear();
    toggleHandlers.Clear();
}

void MessageBox::Answer(const Chain<>& handlers) {
    handlers();
    // Without a toggle in the template the handlers hear false.
    toggleHandlers(dontPromptAgain && dontPromptAgain->IsOn());
    Dismiss("se_click_common");
}

// The close button comes here directly, so neither the button handlers nor the toggle's run for
// it.
void MessageBox::Dismiss(Text sound) {
    // Once the chains are empty, a further press before the node is gone answers nothing.
    RemoveCallBack();
    RequestSound(sound);
    // A handler may have torn the whole game down.
    if (!IsDestroyed()) Destroy(Node());
}

void MessageBox::OnDestroy() {
    WindowBase::OnDestroy();
    if (destroyCallback) destroyCallback();
}

void MessageBox::DropReferences() {
    RemoveCallBack();
    destroyCallback = nullptr;
    dontPromptAgain = nullptr;
    WindowBase::DropReferences();
}

}  // namespace Fish
