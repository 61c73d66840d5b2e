/*
 * Shows one error report at a time over the screen. `Init` connects `PanelReportException` to
 * `ErrorCatch` and makes the panel, the callback fills the static text, and `Draw` shows it until
 * a tap on the close button empties it.
 */
#include "framework/debug/error_catch_panel_behaviour.h"

#include "framework/debug/error_catch.h"
#include "framework/ports.h"
#include "platform/scene/scene.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr int kFontSize = 20;
constexpr float kButtonStretch = 1.3f;

}  // namespace

void ErrorCatchPanelBehaviour::Init() {
    if (!FrameworkPorts::Get().config.isDebug()) return;
    ErrorCatch::RegisterExceptionHandler();
    // Set on every call, even when the panel exists already and the function returns below.
    ErrorCatch::cbFunReportException = &PanelReportException;
    if (Scene::FindComponent<ErrorCatchPanelBehaviour>()) return;
    const auto object = SceneObject::Create("Error Panel");
    object->MakePersistent();
    object->AddComponent<ErrorCatchPanelBehaviour>();
}

void ErrorCatchPanelBehaviour::Close() {
    ErrorCatch::UnregisterExceptionHandler();
    showConsole = false;
}

void ErrorCatchPanelBehaviour::PanelReportException(Text name, Text message, Text stackTrace) {
    // Text that is not empty means a report is still on show, so closing has to clear it before
    // another can appear.
    if (!errorInfo.empty()) return;
    errorInfo = fmt::format("{0}  {1} \n{2}", name, message, stackTrace);
    showConsole = true;
}

void ErrorCatchPanelBehaviour::Resize(int width, int height) {
    TextPanel::Resize(width, height);
    // Applied to the base layout, so it must follow it: a height of 40 becomes 52.
    for (Rect* button : {&closeButton, &upButton, &downButton}) button->height *= kButtonStretch;
}

void ErrorCatchPanelBehaviour::Draw() {
    if (!showConsole) return;
    // Set before `FitView`, so that the text is measured at the size it is drawn in.
    fontStyle.fontSize = kFontSize;
    FitView(errorInfo);
    DrawText(errorInfo);
}

void ErrorCatchPanelBehaviour::OnRelease() {
    if (!IsTouched(closeButton)) return;
    showConsole = false;
    errorInfo.clear();
    // The next report then opens at its beginning.
    scrollPos = {0, 0};
}

}  // namespace VelKit
