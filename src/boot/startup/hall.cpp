/*
 * Listens for quality changes in the hall scene and turns a level into render quality, shader
 * detail and target frame rate.
 */
#include "boot/startup/hall.h"

#include "boot/ports.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/numbers.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

struct QualityLevel {
    int frameRate;
    int shaderLod;
};

// The index is the quality level: level 2 asks for 60 frames per second and a shader limit of 300.
constexpr QualityLevel kLevels[] = {{50, 150}, {50, 200}, {60, 300}};

}  // namespace

void Hall::init() {
    // Listening starts before "HallSceneInit" is raised, so a quality change triggered by one of
    // its handlers is already heard.
    Notification::Listen(kChangeQuality, {this, &Hall::SetGraphicQuality}, this);
    UIManager::Init();
    Notification::Trigger("HallSceneInit");
}

void Hall::OnDestroy() { Notification::RemoveAll(this); }

void Hall::SetGraphicQuality(Args args) {
    // Senders pass a number or its text; going through ToString accepts both.
    const int level = Parse<int>(args[0].ToString());
    Settings::SetInt(kQualityLevelSetting, level);
    if (level < 0 || level >= std::ssize(kLevels)) return;

    Quality::Current().level = level;
    Quality::Current().maximumShaderLod = kLevels[level].shaderLod;
    Screen::GetSettings().targetFrameRate = kLevels[level].frameRate;
    if (level > 0) return;
    for (const Ref<Camera>& camera : {cameraUI, camera3d}) {
        if (camera) BootPorts::Get().postProcessing.switchOff(camera->Node());
    }
}

}  // namespace Halmora
