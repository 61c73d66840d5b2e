/*
 * Builds the game's persistent root, holds the settings shared with it, and drives the game frame
 * by frame. The first call of inst creates the root and runs Init; StartGame comes later, loads
 * the configuration and then starts the network. From then on OnUpdate pumps the network, the
 * event bus and the actions in that order. The settings live apart from the root, so a new root
 * finds them as the last one left them.
 */
#include "fishing/shell/global.h"

#include "fishing/config/config.h"
#include "fishing/ports.h"
#include "fishing/shell/account/certificate.h"
#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/bi.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/fps.h"
#include "fishing/shell/net/net_center.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/paths/fish_type.h"
#include "fishing/table/paths/path.h"
#include "fishing/table/paths/track.h"
#include "fishing/table/space/position.h"
#include "fishing/table/space/ui.h"
#include "fishing/table/space/view.h"
#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/host/device.h"
#include "platform/json/record.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/storage/deployment.h"

namespace Fish {

using namespace Platform;

namespace {

// In frames per second, which leaves 25 ms for a frame.
constexpr int kFrameRate = 40;
constexpr int64_t kMegabyte = 1 << 20;

std::string BuiltInClientId() {
    return Deployment::Text("fishing.clientId", "Android_5.510_nvGuest,nvAccount.norvane.0-hall28.official.marlo");
}

}  // namespace

// The second content address falls back to the first, and srvUrl to sdkUrl. Members are
// initialised in the order of their declaration, so cdnUrl1 and sdkUrl must stay declared before
// the members that read them.
Global::Values::Values()
    : GameServerList(FromJson<std::vector<std::string>>(Deployment::Find("fishing.serverList"))),
      cdnUrl1(Deployment::Text("fishing.cdnUrl1", "")),
      cdnUrl2(Deployment::Text("fishing.cdnUrl2", cdnUrl1)),
      privacyUrl(Deployment::Text("fishing.privacyUrl", "")),
      protocolUrl(Deployment::Text("fishing.protocolUrl", "")),
      childPrivacyUrl(Deployment::Text("fishing.childPrivacyUrl", "")),
      sdkUrl(Deployment::Text("fishing.sdkUrl", "")),
      srvUrl(Deployment::Text("fishing.srvUrl", sdkUrl)),
      m_clientId(BuiltInClientId()) {}

Global::Values& Global::Get() {
    static Lasting<Values> values;
    return *values;
}

Ref<Global> Global::inst() {
    static Lasting<Ref<Global>> root;
    // The handle is stored before Init runs and the other components are added, so a call of inst
    // from within those steps gets this root and does not build a second one.
    if (*root) return *root;

    const Ref<SceneObject> object = SceneObject::Create("Global");
    *root = object->AddComponent<Global>();
    (*root)->Init();
    object->MakePersistent();
    object->AddComponent<UI>();
    object->AddComponent<FPS>();
    FishingPorts::Get().addSortingNodeManager(object);
    object->AddComponent<View>();
    return *root;
}

bool Global::verified() { return Certificate::inst().isCertification(); }
void Global::SetVerified(bool value) { Certificate::inst().verified = value; }
int32_t Global::nextCheckTime() { return Certificate::inst().nextCheckTime; }
void Global::SetNextCheckTime(int32_t value) { Certificate::inst().nextCheckTime = value; }
int32_t Global::checkInterval() { return Certificate::inst().checkInterval; }
void Global::SetCheckInterval(int32_t value) { Certificate::inst().checkInterval = value; }

// The root has its own copy of the client id. SetClientId changes this copy and leaves m_clientId
// in the settings as it was.
Global::Global() : ownClientId(BuiltInClientId()) {}

void Global::Init() {
    // The fraction is dropped: an interval of 60 at clock time 12.7 gives 72.
    SetNextCheckTime(Truncate(checkInterval() + Clock::Time()));
    Quality::Current().verticalSync = 0;
    Screen::GetSettings().runInBackground = true;
    Screen::GetSettings().targetFrameRate = kFrameRate;
    Get().SystemLanguage = Device::Current().language;
    sdkInterface = FrameworkHost::Sdk();
    sdkInterface->ListenToHost();
}

void Global::StartGame() {
    Position::Init();
    LoadConfig();
    // Comes after LoadConfig, so that a failed load throws before the network is started.
    NetCenter::inst().Start();
    const int64_t freeSpace = FrameworkHost::Sdk()->GetDeviceAvailableSpace();
    // Whole megabytes, rounded down: 5,767,168 bytes are reported as 5.
    BI::Inst().ReportBi(BIEvents::SYSTEM_FREE_SPACE, {"FreeSpace", freeSpace / kMegabyte});
}

void Global::LoadConfig() {
    Config::Init();
    LoadTableRuntime();
    // Reached only when both loads have returned without throwing, so the flag never marks a
    // partial load.
    Get().loadConfigFlag = true;
}

void Global::LoadTableRuntime() {
    FishType::Init();
    Path::Init();
    Track::Init();
}

void Global::OnUpdate() {
    NetCenter::inst().Update();
    // Runs after the network, so what the network posts in this frame is queued by this call and
    // delivered in the next frame.
    EventCenter::inst().Update();
    GActionManager::Update();
    // The request is cleared before the call, so it is not repeated even if ExitGame throws.
    if (std::exchange(Get().pluginExit, false)) FrameworkHost::Sdk()->ExitGame("plugin");
}

}  // namespace Fish
