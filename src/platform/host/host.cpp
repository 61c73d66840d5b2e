#include "platform/host/host.h"

#include "platform/core/class.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/text.h"
#include "platform/host/device.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Platform::Host {
namespace {

bool CallReceivers(const std::string& objectName, const std::string& method, const std::string& text) {
    const Ref<SceneObject> object = Scene::Find(objectName);
    if (!object) return false;
    bool wasHeard = false;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (!component || component->GetClass().FindMethods(method).empty()) continue;
        wasHeard = true;
        component->GetClass().Call(component, method, {text});
    }
    return wasHeard;
}

}  // namespace

void Deliver(std::string objectName, std::string method, std::string text) {
    MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        if (!CallReceivers(objectName, method, text)) Log::Warning("Nothing on \"{}\" takes {}", objectName, method);
    });
}

void Answer(std::string_view cmd, JsonObject members) {
    JsonObject callback{{"cmd", cmd}};
    callback.insert(members.begin(), members.end());
    Deliver(kReceiverName, kReceiverMethod, WriteJson(callback));
}

void SetInBackground(bool isInBackground) { Answer(isInBackground ? "native_switch_back" : "native_switch_front"); }

bool IsNotificationEnabled() { return Device::Current().notificationsEnabled; }

int64_t GetFreeDiskSpace() {
    const int64_t given = Device::Current().freeSpace;
    return given >= 0 ? given : static_cast<int64_t>(Files::FreeSpace(Folders::Writable()) >> 20);
}

std::string readFromResource(std::string_view filePath) {
    const std::string path = Files::JoinInside(Folders::ReadOnly(), filePath);
    return Files::Exists(path) ? Files::ReadText(path) : "";
}

void OpenUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        return Log::Warning("Only http and https addresses are opened");
    }
    OnUrlOpened()(url);
    Guard("opening an address", [&] { Display::OpenInBrowser(url); });
}

Chain<const std::string&>& OnUrlOpened() {
    static Lasting<Chain<const std::string&>> listeners;
    return *listeners;
}

}  // namespace Platform::Host
