#include "net/native/native_wrapper.h"

#include "framework/core/logging.h"
#include "framework/events/notification.h"
#include "framework/ui/vibrate_manager.h"
#include "net/native/native_manager.h"
#include "net/native/sdk_manager.h"
#include "net/ports.h"
#include "platform/host/host.h"
#include "platform/http/url.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

bool isOpen = false;

}  // namespace

void NativeWrapper::Init() {
    isOpen = true;
    NativeCallbackReceiver::Instance()->Init();
    SDKManager::Instance()->Init();
    NativeManager::Instance()->Init();
    VibrateManager::Instance()->Init();
}

void NativeWrapper::CallNativeFunction(const JsonObject& members) {
    const Json command = members;
    const std::string name = TextForm(Member(command, "cmd"));
    if (!isOpen) throw StateError("\"{}\" was sent before the native bridge was opened", name);
    VAZizev::Log("CallNativeFunction====={0}", name);
    Host::callSDKFunction(WriteJson(command));
}

bool NativeWrapper::IsNotificationEnabled() { return Host::IsNotificationEnabled(); }

void NativeWrapper::OpenURL(const std::string& url) {
    // The query of the account-cancellation page carries a token.
    VAZizev::Log("NativeWrapper.OpenURL  {0}", UrlForLog(url));
    Host::OpenUrl(url);
}

void NativeCallbackReceiver::Init() { Node()->SetName(Host::kReceiverName); }

void NativeCallbackReceiver::OnPause(bool isPaused) { Host::SetInBackground(isPaused); }

void NativeCallbackReceiver::OnNativeCallback(const std::string& text) {
    const Json callback = ParseJson(text, "a native callback");
    const std::string name = AsString(RequireMember(callback, "cmd"));
    VAZizev::Log("OnNativeCallback:{0}", name);
    if (!NetPorts::Get().fishing.isRunning()) return Notification::Trigger(name, {text});

    VAZizev::Log("OnNativeCallback, SendMsg2Fish: {0}", name);
    Notification::Trigger(name, {Value(callback)});
}

}  // namespace Halmora
