/*
 * Fills a message dialog from its parameters and routes each way of closing it to one callback.
 * `SetParam` can run again on an open dialog, so it rewires the mask and the buttons each time,
 * while the close button is wired once at the start. Buttons run their own action; the mask and
 * the close button share `Dismiss`, which runs `closeAction`. Both paths do nothing once the
 * dialog is being destroyed.
 */
#include "mahjong/hall/widgets/tip_dialog.h"

#include "framework/core/logging.h"
#include "framework/ui/ui_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kDefaultTitle[] = "提示";

}  // namespace

TipDialogParams::TipDialogParams(std::string title, std::string message, bool isIgnoreMask, bool isAutoClose,
                                 Buttons buttons)
    : Title(std::move(title)),
      Message(std::move(message)),
      ButtonDatas(std::move(buttons)),
      IsIgnoreMask(isIgnoreMask),
      IsAutoClose(isAutoClose) {}

// By default the mask closes the dialog, and so does each button.
TipDialogParams::TipDialogParams(std::string title, std::string message, Buttons buttons)
    : TipDialogParams(std::move(title), std::move(message), false, true, std::move(buttons)) {}

TipDialogParams::TipDialogParams(std::string message, bool isIgnoreMask, bool isAutoClose, Buttons buttons)
    : TipDialogParams(kDefaultTitle, std::move(message), isIgnoreMask, isAutoClose, std::move(buttons)) {}

TipDialogParams::TipDialogParams(std::string message, Buttons buttons)
    : TipDialogParams(kDefaultTitle, std::move(message), std::move(buttons)) {}

void TipDialog::OnStart() { BtnOnClick("ui_button_close", {this, &TipDialog::Dismiss}); }

void TipDialog::SetParam(const Value& objs) {
    param = objs.Is<TipDialogParams>() ? objs.As<std::shared_ptr<TipDialogParams>>() : nullptr;
    const TipDialogParams::Buttons& buttons = Require(param, "The dialog's parameters").ButtonDatas;
    // Checked before the labels and buttons are touched.
    if (buttons.empty()) throw ArgumentError("A tip dialog needs a button");
    VAZizev::Log("TipDialog: {0}", param->Message);

    GetUIComponent<Label>("ui_title")->SetText(param->Title);
    GetUIComponent<Label>("ui_lab_des")->SetText(param->Message);

    const auto mask = GetUIComponent<Button>("ui_mask");
    // Without this, a second `SetParam` would add another listener, and a mask that should now be
    // ignored would still close the dialog.
    mask->clicked.Clear();
    if (!param->IsIgnoreMask) mask->clicked += {this, &TipDialog::Dismiss};

    const bool hasTwo = buttons.size() > 1;
    hasTwo ? Bind("1", buttons[0]) : HideNode("ui_btn_1");
    // A single button takes place 2 and place 1 is hidden. With two, the first goes to place 1 and
    // the second to place 2; further ones are not shown.
    Bind("2", buttons[hasTwo ? 1 : 0]);
}

void TipDialog::Bind(const std::string& place, const TipDialogParamsButtonData& data) {
    ShowNode("ui_btn_" + place);
    GetUIComponent<Label>("ui_lab_btn_name_" + place)->SetText(data.Content);

    const auto button = GetUIComponent<Button>("ui_btn_" + place);
    button->clicked.Clear();
    // The action and the closing flag are copied, so the click does not depend on `param`, which a
    // later `SetParam` replaces.
    button->clicked += [self = Ref(this), action = data.OnClickAction, closes = param->IsAutoClose] {
        // Its object stays until the end of the frame, and a second click must not buy again.
        if (self->isDestroy) return;
        if (closes) self->DestroyUI();
        if (action) action();
    };
}

void TipDialog::Dismiss() {
    if (isDestroy) return;
    DestroyUI();
    if (closeAction) closeAction();
}

void TipDialogForHost::Ask(const std::string& message, Callback ok, Callback close) {
    constexpr char kName[] = "TipDialogForHost";
    const auto setCloseAction = [close](const Ref<UIBase>& window) { window.As<TipDialog>()->closeAction = close; };
    // A dialog that is open already takes the parameters, but is not handed to the callback.
    if (const auto open = UIManager::GetOpenUI(kName)) setCloseAction(open);
    // `close` is passed twice, as the action of "取消" and as `closeAction`. Only one of them runs,
    // because a button does not go through `Dismiss` and the first click closes the dialog.
    UIManager::OpenUIAsyn(kName, setCloseAction, Value(TipDialogParams(message, {{"取消", close}, {"确定", ok}})));
}

void TipDialogForScript::Open(TipDialogParams params) {
    // No callback is given, so nothing here sets `closeAction`, and the mask just closes the
    // dialog.
    UIManager::OpenUIAsyn("TipDialogForScript", {}, Value(std::move(params)));
}

}  // namespace Halmora
