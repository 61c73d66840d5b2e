#include "framework/debug/screen_shot_componet.h"
#include "platform/core/describe.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_scaler.h"

namespace VelKit {

using namespace Platform;

namespace {

void DescribeScreenShots() {
    using Self = ScreenShotComponet;
    using Mode = Self::screenShotType;
    DescribeEnum<Mode>(
        "screenShotType",
        {{"Sys2", Mode::Sys2}, {"Normal", Mode::Normal}, {"Camera", Mode::Camera}, {"Rect", Mode::Rect}});
    Describe<Self, Component>("ScreenShotComponet")
        .Field("canvasScaler", &Self::canvasScaler)
        .Field("renderCamera", &Self::renderCamera)
        .Field("uiCanvas", &Self::uiCanvas)
        .Field("shotType", &Self::shotType)
        .State("shotcall", &Self::shotcall)
        .State("rect", &Self::rect)
        .State("isStart", &Self::isStart)
        .Property("path", &Self::path)
        .Method("GetFilePath", &Self::GetFilePath)
        .Method("StratScreenShot", &Self::StratScreenShot, {nullptr})
        .Method("Callback", &Self::Callback);
}

const Bindings kBindings[] = {Bindings(DescribeScreenShots)};

}  // namespace
}  // namespace VelKit
