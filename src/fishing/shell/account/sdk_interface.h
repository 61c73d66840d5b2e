#pragma once

#include <vector>

#include "fishing/shell/account/sdk_events.h"
#include "fishing/shell/account/verify_info.h"
#include "fishing/vocabulary.h"
#include "platform/core/bytes.h"
#include "platform/core/date_time.h"

namespace Fish {

/// The fishing game's one door to what is neither content nor the game server: the host layer, the hall, the account
/// server and the game's web server. `FrameworkHost` owns the one that is installed. Main thread only.
///
/// This class is the account client (docs/wire.md), and has a neutral default for everything else; a variant overrides
/// what its host offers. An outcome is an event of `SdkEvents`, a callback or a message box, never a result. The rules
/// call the operations by these spellings.
class SDKInterface : public Platform::Object {
public:
    using Text = const std::string&;
    /// The proof that the server asked for, or null at the first attempt.
    using Proof = const YidunVerifyInfo*;
    /// Goes on with a call once its check is passed.
    using CheckAction = Delegate<void(Text, Text)>;

    struct DeviceInfo {
        std::string idfa;
        std::string uuid;
        std::string phoneType;
        std::string mac;
    };

    static constexpr char appId[] = "10010";
    static constexpr int ERR_YIDUN_CAPTCHA_CODE = 11394;
    static constexpr int ERR_YIDUN_LIVE_FACE = 11978;

    /// Registers the listeners for the host's messages. Installing does so, and so does each start of the game, since
    /// the tear-down clears them.
    void ListenToHost();
    /// For when another variant takes this one's place.
    void IgnoreHost();

    // Logins and SMS codes (logins.cpp). Only the login by token ends in "login_success_ret"; the others lead to it.
    // When the server asks for a check, the form that takes a proof is called again with it.
    virtual void loginByGuest() { loginByGuest(nullptr); }
    virtual void loginByGuest(Proof proof);
    virtual void CheckGuestAccount() { CheckGuestAccount(nullptr); }
    virtual void CheckGuestAccount(Proof proof);
    virtual bool HasDeviceAccount() { return hasDeviceAccount; }
    virtual void sdkLoginWithPassword(Text mobile, Text password, Text userId = "") {
        sdkLoginWithPassword(mobile, password, userId, nullptr);
    }
    virtual void sdkLoginWithPassword(Text mobile, Text password, Text userId, Proof proof);
    virtual void getLoginVerifyCode(Text mobile, Callback action) { getLoginVerifyCode(mobile, action, nullptr); }
    virtual void getLoginVerifyCode(Text mobile, Callback action, Proof proof);
    virtual void getV5LoginVerifyCode(Text mobile, Callback action) { getV5LoginVerifyCode(mobile, action, nullptr); }
    virtual void getV5LoginVerifyCode(Text mobile, Callback action, Proof proof);
    virtual void sdkLoginWithCode(Text mobile, Text smscode) { sdkLoginWithCode(mobile, smscode, nullptr); }
    virtual void sdkLoginWithCode(Text mobile, Text smscode, Proof proof);
    virtual void sdkResetPassword(Text mobile, Text password, Text smscode) {
        sdkResetPassword(mobile, password, smscode, nullptr);
    }
    virtual void sdkResetPassword(Text mobile, Text password, Text smscode, Proof proof);
    virtual void bindMobile(Text mobile, Text vcode, Text userId, Callback action) {
        bindMobile(mobile, vcode, userId, action, nullptr);
    }
    virtual void bindMobile(Text mobile, Text vcode, Text userId, Callback action, Proof proof);
    virtual void binbSnid(Text mobile, Text vcode, Text userId) { binbSnid(mobile, vcode, userId, nullptr); }
    virtual void binbSnid(Text mobile, Text vcode, Text userId, Proof proof);
    virtual void loginByToken(Text token) { loginByToken(token, nullptr); }
    virtual void loginByToken(Text token, Proof proof);
    virtual void wxlogin(Text snsId, Text snsToken, Text snsRefreshToken) {
        wxlogin(snsId, snsToken, snsRefreshToken, nullptr);
    }
    virtual void wxlogin(Text snsId, Text snsToken, Text snsRefreshToken, Proof proof);

    // Checks (checks.cpp). A variant that offers one keeps the action in `yidunCaptchaAction` or
    // `yidunFaceDetectAction`, and has its host show the check. Without that, the call ends in silence.
    virtual void ShowYidunCaptcha(CheckAction /*action*/) {}
    virtual void ShowYidunCaptcha(Text /*captchaId*/, CheckAction /*action*/) {}
    virtual void ShowYidunLiveDetect() {}
    virtual void ShowYidunFaceDetect(Text /*trackId*/, Text /*message*/, Text /*message2*/, CheckAction /*action*/) {}

    // Roles and the real-name check (identity.cpp).
    virtual void ListRole(int64_t userId, Text token, Platform::DateTime createTime);
    virtual void CreateRole(int64_t userId, Text token, Platform::DateTime createTime);
    virtual void CheckUserIdentify(Text token, bool isRefreshData = false, int onlineTime = 0);
    virtual void GetAuthCode();
    virtual void DoUserIdentify(Text name, Text idcard);

    // Payments and the game's web server (payments.cpp).
    virtual void payDiamond(Text diamondId, Text diamondCount, Text diamondName, Text diamondPrice, Text appInfo,
                            Text prodOrderId, int typeExt, int64_t userId);
    virtual void buyCoinDirect(Text prodId, Text prodName, Text prodCount, Text prodPrice, Text appInfo,
                               Text prodOrderId, int typeExt, int64_t userId);
    virtual void doCharge(Text prodId, Text prodName, Text prodPrice, Text prodOrderId, int vipLevel);
    /// Tells whether the game's web server answers, by a code of `Utils::HttpGet2`.
    void checkNetwork(Delegate<void(int code)> callback);

    // The hall, addresses and the host's commands (sdk_interface.cpp).
    /// Runs the hall's cross-login, whatever the type.
    virtual void loginByType(Text typeName);
    virtual void sdkExit(Text sdkName);
    virtual void ExitGame(Text /*sdkName*/) {}
    virtual std::string GetClientId();
    virtual std::string GetServerUrl();
    virtual std::string GetCdnUrl();
    virtual void openUrl(Text url);
    /// The signed query of the page on which an account is cancelled.
    virtual std::string GetDeleteAccountParams();
    virtual void DeleteAccount();
    virtual std::string GetBIParams();
    /// Takes a JSON text with a "cmd".
    virtual void CallNativeCommand(Text /*cmd*/) {}
    virtual void ReportRegister(Text data);
    virtual void CombineVideo(const std::vector<std::string>& videos, const std::vector<double>& speeds, Text audio,
                              Text outVideo);

    // The app.
    virtual void AgreePrivacy() {}
    virtual void InitSdk() {}
    virtual void UnInitSdk() {}
    /// While these are empty, the update flow asks the content server.
    virtual std::string GetBasePackageVersion() { return ""; }
    virtual std::string GetFishPackageVersion() { return ""; }
    virtual std::string GetSdkClientVersion() { return ""; }
    virtual std::string GetSdkSessionId() { return ""; }
    virtual std::string GetInstallUUID() { return ""; }
    virtual std::string GetPackageSignature() { return ""; }
    virtual std::string GetLangType() { return ""; }
    virtual std::optional<Platform::Bytes> readAssetFile(Text /*path*/) { return std::nullopt; }
    virtual void DecodeBytes(Platform::ByteSpan /*data*/) {}
    virtual void InstallApk(Text /*path*/) {}
    virtual void RestartGame() {}
    virtual void killProcess() {}
    virtual void OpenAPP(Text /*app*/) {}

    // The device. An amount of -1 is unknown.
    virtual double GetProcMemoryAvailable() { return -1; }
    virtual double GetProcessMemoryUsage() { return -1; }
    virtual int64_t GetDeviceAvailableSpace() { return -1; }
    virtual std::string GetOriginalDeviceId() { return ""; }
    virtual std::string GetOaid() { return ""; }
    virtual std::string GetFingerPointId() { return ""; }
    virtual Vec2 GetDisplayMetrics() { return Vec2(0); }
    virtual int GetScreenNotchSize() { return 0; }
    virtual int GetScreenOrientation() { return 0; }
    virtual bool IsEmulator() { return false; }
    virtual int CheckIPhone15() { return 0; }
    virtual int CheckHWSystem() { return 0; }
    virtual std::string ReadClipboard() { return ""; }
    virtual void WriteClipboard(Text /*text*/) {}
    virtual void RequestStoragePerm() {}

    // The host's own accounts and store.
    virtual std::string getLoginTypes() { return ""; }
    virtual bool isWXAppInstalled() { return false; }
    virtual bool CanAppleLogin() { return false; }
    virtual void appleLogin(bool /*bind*/ = false) {}
    virtual void showLocalAccount() {}
    virtual void upgradeAccount() {}
    virtual void ResetGuest() {}
    virtual void getSnsInfo(Text /*typeName*/) {}
    virtual void bindSns(Text /*typeName*/, Text /*userId*/) {}
    virtual void OneKeyCertificate() {}
    virtual void showSDKAuthView(Text /*sdk*/) {}
    virtual void ChargeWithType(Text /*chargeResult*/, Text /*chargeType*/, Text /*orderId*/) {}
    virtual void SetReceiptVerifyMode(int /*mode*/) {}
    virtual std::string GetLocalProducts() { return ""; }

    // The host's own screens.
    virtual void ShowAlert(Text /*title*/, Text /*content*/, Text /*leftTxt*/, Text /*rightTxt*/,
                           Text /*callBackEvent*/ = "") {}
    virtual void ShowCustomerService(Text /*showConversationFlag*/, Text /*userId*/, Text /*userName*/, int /*vip*/) {}
    virtual void ShowCustomerService(Text /*showConversationFlag*/, int /*vip*/ = 0) {}
    virtual void OpenUserProtocl() {}
    virtual void OpenUserPirvacy() {}
    virtual void ShowCollectedThirdInfo() {}
    virtual void RatePraise() {}
    virtual void GoSA() {}
    virtual void InitKSTask() {}
    virtual void ShowKSTask() {}
    virtual void shareUrl(int /*type*/, Text /*title*/, Text /*content*/, Text /*url*/) {}
    virtual void sharePic(int /*type*/, Text /*title*/, Text /*content*/, Text /*pic*/) {}
    virtual void shareVideo(int /*type*/, Text /*title*/, Text /*content*/, Text /*videoUrl*/) {}
    virtual void fbShare(Text /*shareUrl*/, Text /*message*/) {}

    // Notifications.
    virtual int IsAllowedNotification() { return 0; }
    virtual void RequestNotificationPerm() {}
    virtual bool checkPushEnabled() { return true; }
    virtual void openPush() {}
    virtual void submitPushToken() {}
    virtual void PushLocalNotification(int /*alarmId*/, int64_t /*delay*/, Text /*title*/, Text /*subText*/,
                                       Text /*content*/, Text /*param*/) {}
    virtual void PushLocalNotifications(Text /*key*/, Text /*content*/, int /*hour*/, int /*minute*/) {}
    virtual void CancelLocalNotification(int /*alarmId*/) {}
    virtual void CancelAllLocalNotifications() {}
    virtual std::string GetNotificationParam() { return ""; }

    // The host's analytics.
    virtual std::string GetAdTraceNamespace() { return ""; }
    virtual std::string GetAdTraceAid() { return ""; }
    virtual void SetRangerAppLog(int /*enable*/) {}
    virtual void firebaseReport(Text /*eventName*/, Text /*userId*/, Text /*revenue*/, Text /*currency*/ = "USD") {}
    virtual void setFirebaseUserId() {}
    virtual void appsflyerReport(Text /*eventName*/, Text /*userId*/, Text /*revenue*/, Text /*currency*/ = "USD") {}
    virtual void setAppsFlyerCustomerUId() {}
    virtual std::string getAppsFlyerDevId() { return ""; }
    virtual std::string GetAppsFlyerDevId(int /*userId*/) { return ""; }
    virtual void ReportUserInfo(int /*userId*/, Text /*userName*/, int /*level*/) {}
    virtual void ReportLogin() {}
    virtual void ReportPay(Text /*product*/, int /*price*/) {}
    virtual void ReportBankrupt() {}
    virtual void ReportGunUp(int64_t /*multiple*/) {}
    virtual void ReportCertificate() {}

    /// Opens a message box.
    static void ShowError(Text tips);

    /// A variant's constructor fills it. Without it the account calls throw.
    std::optional<DeviceInfo> deviceInfo;
    std::string originalDeviceId;
    std::string fingerPointId;

protected:
    /// Orders from the device's own store.
    virtual void doOrder(Text prodId, Text prodName, Text prodPrice, Text prodOrderId);

    struct HostListener {
        std::string_view evt;
        Delegate<void(Args)> listener;
    };
    /// Those for the answers to the checks. A variant may add its own.
    virtual std::vector<HostListener> HostListeners();

    bool hasDeviceAccount = true;
    CheckAction yidunCaptchaAction;
    CheckAction yidunFaceDetectAction;

private:
    struct LoginCall;

    void Send(LoginCall call, Proof proof);
    /// Starts the check that the reply asks for, if it asks for one.
    bool StartCheck(const Json& result, const Delegate<void(Proof)>& repeat);
    void OnCaptchaReturn(Args args);
    void OnFaceCheckReturn(Args args);

    Halmora::QueryParams DeviceParams();
    Halmora::QueryParams TraceParams();
    Halmora::QueryParams ShortTraceParams();
    Halmora::QueryParams RoleParams(int64_t userId, Text token);
};

/// The game's web server.
struct SDK {
    /// Asks where the game server is. The callback gets the code and the text of `Utils::HttpPost2`.
    static void GetConn(Delegate<void(int code, const std::string& text)> callback);
};

}  // namespace Fish
