#pragma once

#include "framework/ui/host_ui_base.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

struct TipDialogParamsButtonData {
    std::string Content;
    Callback OnClickAction = {};
};

struct TipDialogParams {
    /// One or two, from left to right.
    using Buttons = std::vector<TipDialogParamsButtonData>;

    TipDialogParams(std::string title, std::string message, bool isIgnoreMask, bool isAutoClose, Buttons buttons);
    TipDialogParams(std::string title, std::string message, Buttons buttons);
    /// These two have the title "提示".
    TipDialogParams(std::string message, bool isIgnoreMask, bool isAutoClose, Buttons buttons);
    TipDialogParams(std::string message, Buttons buttons);

    std::string Title;
    std::string Message;
    Buttons ButtonDatas;
    bool IsIgnoreMask = false;  ///< A tap beside the dialog does not close it.
    bool IsAutoClose = true;    ///< Each button also closes it.
};

/// A modal message with one or two buttons. Its parameter is a `TipDialogParams`.
///
/// It is gone before the action that closed it runs, so that action can open the next dialog of the same name.
class TipDialog : public VelKit::HostUIBase {
public:
    void OnStart() override;
    void SetParam(const Value& objs) override;

    std::shared_ptr<TipDialogParams> param;
    Callback closeAction;  ///< Runs when the mask or the close button closes it, but not when a button does.

private:
    void Bind(const std::string& place, const TipDialogParamsButtonData& button);
    void Dismiss();
};

/// The dialog that the plug-in host opens for the scripts.
class TipDialogForHost : public TipDialog {
public:
    /// Opens it with "取消", which runs `close` as the mask does, and "确定".
    static void Ask(const std::string& message, Callback ok, Callback close);
};

/// The dialog of purchases and competitions.
///
///     TipDialogForScript::Open({"是否报名？", {{"取消"}, {"确定", join}}});
class TipDialogForScript : public TipDialog {
public:
    static void Open(TipDialogParams params);
};

}  // namespace Halmora
