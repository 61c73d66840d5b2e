/*
 * Connects the framework's ports to this floor's configuration and native services.
 * `ServeFramework` passes each half of `FrameworkPorts` to the `Serve` overload for its type,
 * which only assigns functions. The lambdas look up their configuration or singleton when they are
 * called, so filling the ports starts no SDK and reads none of those values early.
 */
#include "net/serve_framework.h"

#include "framework/ports.h"
#include "net/config/configs.h"
#include "net/login/device_id.h"
#include "net/native/crash_report_agent.h"
#include "net/native/customer_service_sdk.h"
#include "net/native/native_manager.h"
#include "net/native/native_wrapper.h"
#include "net/native/sdk_manager.h"

namespace Halmora {

using VelKit::FrameworkPorts;
using Text = FrameworkPorts::Text;

namespace {

// Runs when the framework calls its `startSdks` port, not while the ports are filled. `SDKManager`
// hears of the user's acceptance before anything else here happens.
void StartSdks() {
    SDKManager::Instance()->UserAccepted();
    GetDeviceUUID();
    SDKManager::Instance()->SetLoginUrl(Configs::Get().mainloginUrl);
    CrashReportAgent::Init();
    CustomerServiceSDK::Instance()->Init();
}

void Serve(FrameworkPorts::Config& config) {
    config.designRatio = &Configs::designRatio;
    config.osDir = [] { return BaseConfigs::Get().osDir; };
    config.channel = [] { return BaseConfigs::Get().channel; };
    config.udVersion = [] { return BaseConfigs::Get().UdVersion; };
    config.isDebug = [] { return BaseConfigs::Get().IsOutputConsole; };
    config.isSupportAd = [] { return MjConfigs::Get().isSupportAd; };
    // Not the copy in `Configs`, which asks for the edition while it takes its values.
    config.mainClientId = &NVConfigs::clientId;
}

void Serve(FrameworkPorts::Native& native) {
    native.getSchemeStr = [] { NativeManager::Instance()->GetSchemeStr(); };
    native.requestPermission = [](Text permissions) { NativeManager::Instance()->RequestPermission(permissions); };
    native.reportLbs = [] { NativeManager::Instance()->ReportLBS(); };
    native.certification = [](Text id, Text name) { NativeManager::Instance()->Certification(id, name); };
    native.setSurvey = [](Text userId, Text token) { NativeManager::Instance()->SetSurvey(userId, token); };
    native.openUrl = &NativeWrapper::OpenURL;
    native.quit = [] { SDKManager::Instance()->Quit(); };
    native.openCustomerService = [](Text userId, Text userName, Text vip) {
        CustomerServiceSDK::Instance()->OpenCustomerService(userId, userName, vip);
    };
    native.startSdks = &StartSdks;
    // This edition's host has neither.
    native.getServerUrlByIosSchemeUrl = [] {};
    // The empty body lets callers use the port without asking which edition they run in; both
    // arguments are dropped.
    native.reportPay = [](Text, Text) {};
}

}  // namespace

void ServeFramework() {
    // Both calls simply assign, so a second run puts the same functions back and replaces whatever
    // a test had set in those members.
    Serve(FrameworkPorts::Get().config);
    Serve(FrameworkPorts::Get().native);
}

}  // namespace Halmora
