#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The one channel through which host code tells the hall scripts that something has happened: by direct calls, and by
/// relaying events of the bus. Each ends in a function of the module "Data/GameData"; see docs/scripts.md.
///
/// A script's error is logged, and does not reach the caller. Before `Init`, after `ClearLuaFunction`, and for a
/// function that the module lacks, nothing is called. Main thread only.
class GameInterface : public VelKit::Singleton<GameInterface> {
public:
    using Text = const std::string&;

    /// Once for each Lua state, after its entry script.
    void Init();
    void ClearLuaFunction();

    /// The scripts get the event's name, then each argument.
    void DispatchEvent(Text eventType, Args args = {});

    /// Hands over a hall message: the text of the first argument.
    void ReceiveDate(Args args) { Call(funcReceiveDate, {args[0].ToString()}); }
    void onPayFail(Args args) { ReceiveDate(args); }

    /// The time is in seconds.
    void createTip(Text tip, float time) { Call(funcCreateTips, {tip, time}); }
    /// Takes {"type", "des", "fontType"} as JSON text.
    void ShowBlackTip(Text text) { Call(funcBlackTipGObj, {text}); }
    /// The same for a plain message, in the usual style.
    void ShowNormalTip(Text message);
    /// Takes {"action", "params"} as JSON text.
    void TodoTasks(Text text) { Call(funcTodoTasksLuaCacheGObj, {text}); }

    void SocketClose() { Call(funcSocketClose); }
    void EnterHall() { Call(funcEnterHall); }
    void EnterConnectView() { Call(funcEnterConnectView); }
    void LoginError(Text content) { Call(funcLoginError, {content}); }
    void LoginFail(Text text) { Call(funcLoginFail, {text}); }
    void ClearLuaCacheGObj() { Call(funcClearLuaCacheGObj); }
    void JumpViewShowView() { Call(funcJumpViewShowViewGObj); }
    void funcShowUpView() { Call(funcShowUpViewGObj); }

private:
    using Function = Ref<Platform::ScriptObject>;

    static void Call(Function function, Args args = {});
    void ListenToBus();
    /// Takes every function from the module, or forgets them all when there is none.
    void CacheFunctions(const Ref<Platform::ScriptObject>& module);

    void ConnectSuccess(Args);
    void Reconnect(Args);
    void UpdateUserInfo(Args);
    void ShareSuccess(Args args) { Call(funcShareSuccess, {args[0].ToString()}); }
    void ReceiveAntiAddictionInfo(Args args);
    void ReceiveAntiAddictionCertification(Args args) { Call(funcAntiAddictionCertification, {args[0].ToString()}); }
    void initABOK(Args) { Call(funcInitABOK); }

    Function funcShareSuccess;
    Function funcAntiAddictionInfo;
    Function funcAntiAddictionCertification;
    Function funcCreateTips;
    Function funcReceiveDate;
    Function funcSocketClose;
    Function funcEnterHall;
    Function funcLoginFail;
    Function funcLoginError;
    Function funcDispatchEvent;
    Function funcEnterConnectView;
    Function funcClearLuaCacheGObj;
    Function funcTodoTasksLuaCacheGObj;
    Function funcBlackTipGObj;
    Function funcJumpViewShowViewGObj;
    Function funcShowUpViewGObj;
    Function funcInitABOK;
};

}  // namespace Halmora
