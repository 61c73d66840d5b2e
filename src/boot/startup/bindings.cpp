/*
 * Registers the start-up components, with their fields, state and methods, under text names in the
 * platform's binding layer. A single function holds the descriptions, and a constant at namespace
 * scope passes it on during static initialisation, so no other code here has to call it.
 */
#include "boot/startup/frame_rate_manager.h"
#include "boot/startup/game_quality_util.h"
#include "boot/startup/hall.h"
#include "boot/startup/loading_manager.h"
#include "boot/startup/main.h"
#include "framework/core/describe_singleton.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeStartUp() {
    Describe<Main, Component>("Main").Field("debug", &Main::debug);
    Describe<Hall, Component>("Hall").Field("camera3d", &Hall::camera3d).Field("cameraUI", &Hall::cameraUI);
    DescribeSingleton<LoadingManager>("LoadingManager")
        .State("isFirst", &LoadingManager::isFirst)
        .State("isAbInitOk", &LoadingManager::isAbInitOk)
        .Method("ShowLoadingUI", &LoadingManager::ShowLoadingUI);

    Describe<FrameRateManager, Component>("FrameRateManager").StaticField("fps30", &FrameRateManager::fps30);
    // The text is the name that scripts call, so it has to stay the same even if the C++ method is
    // renamed.
    Describe<MJAutoSetQuality, Component>("MJAutoSetQuality").Method("AudoCheck", &MJAutoSetQuality::AudoCheck);
    Describe<MJQualityCheck, Component>("MJQualityCheck").Method("CheckFPS", &MJQualityCheck::CheckFPS);
    DescribeNamespace("GameQualityUtil")
        .StaticMethod("InitDeviceLevelSetting", &GameQualityUtil::InitDeviceLevelSetting);
}

const Bindings kBindings(DescribeStartUp);

}  // namespace

}  // namespace Halmora
