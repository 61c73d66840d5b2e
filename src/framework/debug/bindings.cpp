/*
 * Describes the screenshot component, the debug console and the error panel by name, so that they
 * can be reached through those names. Two functions hold the descriptions, and the array at the
 * end hands them over. The strings are separate from the C++ identifiers: renaming a member leaves
 * its published name as it was, and changing a string breaks whoever uses it.
 */
#include "framework/debug/debug_console.h"
#include "framework/debug/error_catch_panel_behaviour.h"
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
    // `position` has no entry here, nor do the private capture steps. `path` is computed by a
    // method, so it is described as a property and not as a field.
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

void DescribePanels() {
    // The console has nothing but static members, so it is described as a namespace and needs no
    // instance. `Log` takes its type as a plain number, the index of a colour.
    DescribeNamespace("DebugConsole")
        .StaticField("ConsoleLogInfo", &DebugConsole::ConsoleLogInfo)
        .StaticMethod("Log", &DebugConsole::Log)
        .StaticMethod("Clear", &DebugConsole::Clear);
    Describe<ErrorCatchPanelBehaviour, Component>("ErrorCatchPanelBehaviour")
        .StaticField("errorInfo", &ErrorCatchPanelBehaviour::errorInfo)
        .StaticMethod("Init", &ErrorCatchPanelBehaviour::Init)
        .StaticMethod("Close", &ErrorCatchPanelBehaviour::Close);
}

// Nothing refers to this array by name: its initialisation is what hands both functions over.
const Bindings kBindings[] = {Bindings(DescribeScreenShots), Bindings(DescribePanels)};

}  // namespace
}  // namespace VelKit
