#include "fishing/shell/account/framework_host.h"

#include "fishing/shell/account/variants.h"
#include "fishing/shell/event_center.h"
#include "platform/core/lasting.h"

namespace Fish {

using namespace Platform;

void SDKCallback::OnJavaMessage(const std::string& msg) {
    const Json message = ParseJson(msg, "the host's message");
    if (const Json* cmd = FindMember(message, "cmd")) EventCenter::Trigger(TextForm(*cmd), {message});
}

Ref<FrameworkHost> FrameworkHost::Instance() {
    static Lasting<Ref<FrameworkHost>> host;
    if (!*host) {
        *host = SceneObject::Create("FrameworkHost")->AddComponent<FrameworkHost>();
        (*host)->Node()->MakePersistent();
        (*host)->Init();
    }
    return *host;
}

void FrameworkHost::Install(Ref<SDKInterface> variant) {
    if (installed) installed->IgnoreHost();
    installed = std::move(variant);
    installed->ListenToHost();
}

void FrameworkHost::InitDomesticSdkInterface() { Install(Make<DuRavoAndroidInterface>()); }

void FrameworkHost::InitHWSdkInterface() { Install(Make<HWAndroidInterface>()); }

void FrameworkHost::OnIOSTipCallBack(const std::string& msg) { EventCenter::Trigger("evt_oniostipcallback_" + msg); }

void FrameworkHost::OnPause(bool isPaused) {
    if (!std::exchange(isFirstResume, false)) EventCenter::Trigger(Events::APPLICATION_PAUSE, {isPaused ? 1 : 0});
}

void FrameworkHost::OnDestroy() {
    if (installed) installed->IgnoreHost();
}

}  // namespace Fish
