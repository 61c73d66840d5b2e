#include "net/native/crash_report_agent.h"

#include "net/config/configs.h"
#include "net/native/native_wrapper.h"
#include "platform/host/crash_reporter.h"

namespace Halmora {

void CrashReportAgent::Init() {
    NativeWrapper::CallNativeFunction({{"cmd", "InitCrashReport"},
                                       {"channel", MjConfigs::Get().LoginType},
                                       {"version", BaseConfigs::ContentVersionText()}});
    Platform::CrashReporter::Enable();
    inited = true;
}

void CrashReportAgent::SetUserId(const std::string& userId) {
    if (inited && !userId.empty())
        NativeWrapper::CallNativeFunction({{"cmd", "CrashReportSetUserId"}, {"userId", userId}});
}

}  // namespace Halmora
