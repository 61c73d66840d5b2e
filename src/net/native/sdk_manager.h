#pragma once

#include "framework/core/singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The hall's front to the host's account and payment services. Outcomes arrive on the bus, under the names in
/// `ThirdSDKEventType`. Main thread only.
class SDKManager : public VelKit::Singleton<SDKManager> {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    /// The window that whoever starts a purchase opens, and that the host's answer closes.
    static constexpr char kPayWindow[] = "NetLoadingPay";

    /// Starts to listen to the host. `NativeWrapper::Init` calls it.
    void Init();

    /// Raises a callback's text again, under another "cmd".
    static void SwitchCmd(Text jsonStr, Text newCmd);

    void LoginByType(Text loginType);
    void LoginByWechat() { LoginByType("weixin"); }
    void LoginByApple() { LoginByType("apple"); }
    void LoginByGuest() { LoginByType("nvGuest"); }
    /// With the stored token of the platform account.
    void LoginByToken();
    void LoginByLiveAccountId(Text accountId, Text pwd);
    void LoginByPhone(Text phone, Text code);
    bool IsShowAppleLogin() const { return false; }
    void Logout() { CallNativeFunction("logoutAccount"); }

    void GetSmsCode(Text phone, Text userId);
    void GetSmsCodeB(Text phone, Text userId);
    void CheckUserIsBindMobile(Text phone, Text code, Text userId);
    void bindByVerifyCode(Text userId, Text phone, Text code);
    void Unbind() { CallNativeFunction("unbind"); }

    /// Asks the host whether to exit.
    void SdkExit(Text sdkName);
    void Quit();
    void UserAccepted() { CallNativeFunction("UserAccepted"); }
    void SetLoginUrl(Text loginUrl);
    void SetUUID(int32_t userid);
    void RegisterApp(Text id, Text appSecret);
    void SetVersion(Text version);
    void ShowCollectedThirdInfoWith();
    /// A command that has only a name.
    void CallNativeFunction(Text cmd);

    /// Starts a hall purchase; the price is in yuan. `smallpay` is not passed on.
    void Buy(Text proPrice, Text proCount, Text proId, Text proName, Text appInfo, OptionalText smallpay = {});
    /// These place a signed order for one item, whatever the count, and then pay it. A refused order ends silently.
    void HLBuy(Text proPrice, Text proCount, Text proId, Text proName, Text prodOrderId, Text appInfo);
    void FishBuy(Text proPrice, Text proCount, Text proId, Text proName, Text fishUserId, Text fishClientId,
                 Text prodOrderId, Text appInfo);
    /// The host's "pay" command.
    void Pay(int32_t proCount, Text proId, Text proName, int32_t userId, int32_t gameId, OptionalText appInfo,
             OptionalText fishOrderId, float proPrice, OptionalText smallpay = {});

private:
    void OnLoginSuccess(Args args);
    void OnLoginFailed(Args args);
    void OnLoginCancel(Args args);
    void OnLogout(Args args);
    void OnPayEnded(Args args);
};

}  // namespace Halmora
