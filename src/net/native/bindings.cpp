#include "framework/core/describe_singleton.h"
#include "net/native/ad_interface.h"
#include "net/native/battery.h"
#include "net/native/btn_wx_user_info.h"
#include "net/native/crash_report_agent.h"
#include "net/native/custom_head_manager.h"
#include "net/native/customer_service_sdk.h"
#include "net/native/ga_manager.h"
#include "net/native/gps.h"
#include "net/native/native_manager.h"
#include "net/native/native_wrapper.h"
#include "net/native/perf_monitor_bridge.h"
#include "net/native/sdk_manager.h"
#include "net/native/third_sdk_event_type.h"
#include "platform/crypto/base64.h"

namespace Halmora {
namespace {

using namespace Platform;
using VelKit::DescribeSingleton;
using Names = std::initializer_list<std::string_view>;

// Scripts are shared with other editions, so they call things that do nothing in this one.
template <class T>
void AddIdleMethods(Description<T> description, Names names) {
    for (std::string_view name : names) description.Method(name, [](T&, Args) {});
}

template <class T>
void AddIdleFunctions(Description<T> description, Names names) {
    for (std::string_view name : names) description.StaticMethod(name, [](Args) {});
}

void DescribeBridge() {
    DescribeSingleton<NativeCallbackReceiver>("NativeCallbackReceiver")
        .Method("OnNativeCallback", &NativeCallbackReceiver::OnNativeCallback);
    DescribeNamespace("NativeWrapper")
        .StaticMethod("CallNativeFunction",
                      [](const Json& command) { NativeWrapper::CallNativeFunction(AsObject(command)); })
        .StaticMethod("IsNotificationEnabled", &NativeWrapper::IsNotificationEnabled)
        .StaticMethod("OpenURL", &NativeWrapper::OpenURL)
        .StaticMethod("GetUserTrackType", &NativeWrapper::GetUserTrackType);

    auto events = DescribeNamespace("ThirdSDKEventType");
#define HALMORA_DESCRIBE(name, text) events.Constant(#name, text);
    HALMORA_THIRD_SDK_EVENTS(HALMORA_DESCRIBE)
#undef HALMORA_DESCRIBE
}

void DescribeSdkManager() {
    auto sdk = DescribeSingleton<SDKManager>("SDKManager");
    AddIdleMethods(sdk, {"InitIosSdk", "DdzBuy"});
    sdk.StaticMethod("SwitchCmd", &SDKManager::SwitchCmd)
        .Method("Init", &SDKManager::Init)
        .Method("LoginByType", &SDKManager::LoginByType)
        .Method("LoginByWechat", &SDKManager::LoginByWechat)
        .Method("LoginByApple", &SDKManager::LoginByApple)
        .Method("LoginByGuest", &SDKManager::LoginByGuest)
        .Method("LoginByToken", &SDKManager::LoginByToken)
        .Method("LoginByLiveAccountId", &SDKManager::LoginByLiveAccountId)
        .Method("LoginByPhone", &SDKManager::LoginByPhone)
        .Method("IsShowAppleLogin", &SDKManager::IsShowAppleLogin)
        .Method("Logout", &SDKManager::Logout)
        .Method("GetSmsCode", &SDKManager::GetSmsCode)
        .Method("GetSmsCodeB", &SDKManager::GetSmsCodeB)
        .Method("CheckUserIsBindMobile", &SDKManager::CheckUserIsBindMobile)
        .Method("bindByVerifyCode", &SDKManager::bindByVerifyCode)
        .Method("Unbind", &SDKManager::Unbind)
        .Method("SdkExit", &SDKManager::SdkExit)
        .Method("Quit", &SDKManager::Quit)
        .Method("UserAccepted", &SDKManager::UserAccepted)
        .Method("SetLoginUrl", &SDKManager::SetLoginUrl)
        .Method("SetUUID", &SDKManager::SetUUID)
        .Method("RegisterApp", &SDKManager::RegisterApp)
        .Method("SetVersion", &SDKManager::SetVersion)
        .Method("ShowCollectedThirdInfoWith", &SDKManager::ShowCollectedThirdInfoWith)
        .Method("CallNativeFunction", &SDKManager::CallNativeFunction)
        .Method("Buy", &SDKManager::Buy, {Value()})
        .Method("HLBuy", &SDKManager::HLBuy)
        .Method("FishBuy", &SDKManager::FishBuy)
        .Method("Pay", &SDKManager::Pay, {Value()});
}

void DescribeNativeManager() {
    auto native = DescribeSingleton<NativeManager>("NativeManager");
    AddIdleMethods(native, {"ReportPay", "GetServerUrlByIosSchemeUrl", "douyinShare", "CheckNotificationState"});
    native.Method("Init", &NativeManager::Init)
        .Method("InitInterruptServer", &NativeManager::InitInterruptServer)
        .Method("GetClientId", &NativeManager::GetClientId)
        .Method("UpdateUserInfo", &NativeManager::UpdateUserInfo)
        .Method("SetSurvey", &NativeManager::SetSurvey)
        .Method("Certification", &NativeManager::Certification)
        .Method("GetCurrentProcessMemory", &NativeManager::GetCurrentProcessMemory)
        .Method("GetSchemeStr", &NativeManager::GetSchemeStr)
        .Method("ReportLBS", &NativeManager::ReportLBS)
        .Method("ReportLbs", &NativeManager::ReportLBS)
        .Method("RequestPermission", &NativeManager::RequestPermission)
        .Method("OpenNativeLog", &NativeManager::OpenNativeLog)
        .Method("OpenAppStore", &NativeManager::OpenAppStore)
        .Method("JumpAppMarket", &NativeManager::JumpAppMarket)
        .Method("InsMJ", &NativeManager::InsMJ)
        .Method("IsNotificationEnabled", &NativeManager::IsNotificationEnabled)
        .Method("GotoNotificationSetting", &NativeManager::GotoNotificationSetting)
        .Method("GetUserTrackType", [](NativeManager&) { return NativeWrapper::GetUserTrackType(); })
        .Method("IsInstallWc", &NativeManager::IsInstallWc)
        .Method("sdkShare", &NativeManager::sdkShare)
        .Method("sdkShare_IOS", &NativeManager::sdkShare_IOS)
        .Method("WechatSharePic", &NativeManager::WechatSharePic)
        .Method("WechatShareUrl", &NativeManager::WechatShareUrl);
}

void AddConstants(std::string_view owner, std::initializer_list<std::pair<std::string_view, const char*>> constants) {
    auto description = DescribeNamespace(owner);
    for (const auto& [name, text] : constants) description.Constant(name, text);
}

void DescribeAnalytics() {
    auto analytics = DescribeNamespace("GaManager");
    AddIdleFunctions(analytics, {"SendShareGaLog"});
    analytics.StaticMethod("SendGaLog", &GaManager::SendGaLog, {Value()})
        .StaticMethod("SendGaLog4Lua", &GaManager::SendGaLog4Lua, {Value()})
        .StaticMethod("SendADGaLog", &GaManager::SendADGaLog)
        .StaticMethod("BuildActionPar", &GaManager::BuildActionPar)
        .StaticMethod("SendTecLog", &GaManager::SendTecLog, {Value(), Value()})
        .StaticMethod("SetUserId", &GaManager::SetUserId);

    namespace Key = GaEventParamKey;
    namespace Action = GaEventParamAction;
    namespace Stats = GaEventParamStats;
    AddConstants("GaEventParamKey", {{"Button", Key::Button},
                                     {"Scene", Key::Scene},
                                     {"Action", Key::Action},
                                     {"Stats", Key::Stats},
                                     {"Trunk", Key::Trunk},
                                     {"Branch", Key::Branch},
                                     {"Leaf", Key::Leaf},
                                     {"Round", Key::Round},
                                     {"remark", Key::remark},
                                     {"Duration", Key::Duration},
                                     {"Extra", Key::Extra}});
    AddConstants("GaEventParamAction", {{"Show", Action::Show},
                                        {"Click", Action::Click},
                                        {"Success", Action::Success},
                                        {"Failure", Action::Failure},
                                        {"Pop", Action::Pop},
                                        {"Close", Action::Close},
                                        {"Active", Action::Active}});
    AddConstants("GaEventParamStats", {{"Active", Stats::Active}, {"Passive", Stats::Passive}});
}

void DescribeServices() {
    DescribeSingleton<CustomerServiceSDK>("CustomerServiceSDK")
        .Method("Init", &CustomerServiceSDK::Init)
        .Method("ResetInit", &CustomerServiceSDK::ResetInit)
        .Method("OpenCustomerService", &CustomerServiceSDK::OpenCustomerService)
        .Method("OnnMessageCountArrived", &CustomerServiceSDK::OnnMessageCountArrived);
    DescribeNamespace("CrashReportAgent")
        .StaticMethod("Init", &CrashReportAgent::Init)
        .StaticMethod("SetUserId", &CrashReportAgent::SetUserId);
    DescribeSingleton<GPS>("GPS").State("curAction", &GPS::curAction).Method("StartGPS", &GPS::StartGPS);
    DescribeNamespace("CustomHeadManager")
        .StaticMethod("IsSupportCustomHead", [] { return true; })
        .StaticMethod("EncodeToJPG", [](PixelTexture& texture) { return texture.EncodeJpeg(); })
        .StaticMethod("ToBase64String", &ToBase64)
        .StaticMethod("ScaleTexture", &CustomHeadManager::ScaleTexture)
        .StaticMethod("UploadHead", &CustomHeadManager::UploadHead);

    AddIdleFunctions(Describe<AdInterface, Component>("AdInterface")
                         .Method("ADCallBack", &AdInterface::ADCallBack)
                         .StaticMethod("IsRewardVideoAdReady", [] { return false; }),
                     {"InitAdsConfig", "LoadRewardVideoAd", "PlayRewardVideoAd"});
    AddIdleMethods(Describe<BtnWxUserInfo, Component>("BtnWxUserInfo")
                       .State("m_callback", &BtnWxUserInfo::m_callback)
                       .Field("m_isnotdestroy", &BtnWxUserInfo::m_isnotdestroy),
                   {"Init", "ApplyForAuthorisation", "OnShow", "Hide"});
}

void DescribeDiagnostics() {
    Describe<BatteryDisplay, Component>("BatteryDisplay");
    Describe<PowerManager, Component>("PowerManager");
    AddIdleFunctions(
        DescribeNamespace("PerfMonitorBridge").StaticMethod("InitMonitor", &PerfMonitorBridge::InitMonitor, {false}),
        {"EnableCrashReport",
         "InitCallback",
         "ChangeScene",
         "BeginSceneLoad",
         "EndSceneLoad",
         "SetUser",
         "SetNetworkLatency",
         "SetQuality",
         "SetThreshold",
         "AddCustomEvent",
         "BeginIgnore",
         "EndIgnore",
         "SetDataPackInterval",
         "SetUploadMinInterval",
         "SetUploadActive",
         "SetStorageTimeLimit",
         "APIBeginDeepTracking",
         "APIEndDeepTracking",
         "APISetScreenShotEnabled",
         "APISetScreenShotRatio",
         "APISetScreenShotInterval",
         "APISetStackEnabled",
         "APISetStackDepthLimit",
         "APISetStackInterval"});

    auto profiler = DescribeNamespace("ProfilerBridge");
    AddIdleFunctions(profiler, {"InitProfiler", "StartOverview", "StartGPU", "Stop", "Tag", "Note"});
    static Lasting<std::string> trackName;
    static bool bulletVisible = true, fishVisible = true, bossVisible = true, gamePlaying = true;
    profiler.StaticField("TestTrackName", &*trackName)
        .StaticField("BulletVisible", &bulletVisible)
        .StaticField("FishVisible", &fishVisible)
        .StaticField("BossVisible", &bossVisible)
        .StaticField("GamePlaying", &gamePlaying);
}

void DescribeNative() {
    DescribeBridge();
    DescribeSdkManager();
    DescribeNativeManager();
    DescribeAnalytics();
    DescribeServices();
    DescribeDiagnostics();
}

const Bindings kBindings(DescribeNative);

}  // namespace
}  // namespace Halmora
