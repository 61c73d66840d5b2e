/*
 * Takes a screenshot in one of four ways and gives it to the caller as a sprite and a texture.
 * `StratScreenShot` stores the request and calls `Capture`, which picks a method of the shared
 * `ScreenTool` by `shotType`. Each way ends in `Callback`, which brings the canvas back and passes
 * the picture on. One request is held in the fields at a time, so a new one replaces the stored
 * area and callback.
 */
#include "framework/debug/screen_shot_componet.h"

#include "framework/ui/scalers.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace VelKit {

using namespace Platform;

std::string ScreenShotComponet::path() const { return Folders::Writable() + "/ScreenShot"; }
std::string ScreenShotComponet::GetFilePath() const { return path() + "/ScreenShot.png"; }

void ScreenShotComponet::OnCreate() {
    if (const auto object = Scene::Find("UICamera1")) renderCamera = object->GetComponent<Camera>();
    if (!renderCamera) Log::Info("The screenshot's render camera is missing");
}

// The folder is made here, ahead of the captures that write into it.
void ScreenShotComponet::OnStart() { Files::CreateFolder(path()); }

void ScreenShotComponet::StratScreenShot(Rect area, Vec3 worldPosition, UIScreenShotCall call) {
    // The screen point is worked out before the shot type is looked at, so each type needs
    // `renderCamera`, not just the camera capture.
    position = renderCamera->WorldToScreenPoint(worldPosition);
    rect = area;
    shotcall = std::move(call);
    // Set before `Capture`, as a camera capture runs `Callback` inside that call. Set afterwards,
    // the flag would stay true.
    isStart = true;
    Capture();
    Log::Info("-------------------StratScreenShot position = {} rect ={}", Value(position).ToString(),
              Value(rect).ToString());
}

void ScreenShotComponet::Capture() {
    ScreenTool& tool = ScreenTool::Instance();
    // One that was assigned from outside is kept; otherwise it is looked up once and remembered.
    if (!canvasScaler) canvasScaler = GetComponent<MCanvasScaler>();
    tool.canvasScaler = canvasScaler;

    const ScreenCall done(this, &ScreenShotComponet::Callback);
    switch (shotType) {
        // Here `isStart` stays true until `Callback`, while the next two types clear it as they
        // begin.
        case screenShotType::Sys2: return CaptureWithoutUi("自带截图2", tool.ScreenShotTex(GetFilePath(), done));
        case screenShotType::Normal:
            isStart = false;
            return CaptureWithoutUi("普通截图", tool.ScreenCapture(rect, position, GetFilePath(), done));
        case screenShotType::Rect:
            isStart = false;
            return CaptureWithoutUi("指定区域截图", tool.ScreenCapturePointRect(rect, position, GetFilePath(), done));
        case screenShotType::Camera: Log::Info("相机截图"); tool.CameraCapture(renderCamera, rect, GetFilePath(), done);
    }
}

void ScreenShotComponet::CaptureWithoutUi(const char* announcement, Routine capture) {
    Log::Info(announcement);
    // Hidden before the routine starts, so that the canvas is out of the picture. `Callback` shows
    // it again.
    if (uiCanvas) uiCanvas->SetActive(false);
    StartRoutine(std::move(capture));
}

void ScreenShotComponet::Callback(const Ref<PixelTexture>& texture, Rect captured) {
    Log::Info("-------------------Callback position rect =" + Value(rect).ToString());
    isStart = false;
    if (uiCanvas) uiCanvas->SetActive(true);
    // The canvas is already back by now, so it returns even when nobody asked for the picture.
    if (!shotcall) return;
    // The sprite starts at the texture's corner and cannot reach past its edges: a captured size
    // of 800 by 600 on a texture of 640 by 720 gives 640 by 600.
    const Rect whole = Rect::FromCorners({0, 0}, glm::min(captured.Size(), texture->Size()));
    shotcall(Make<Sprite>(texture, whole, Vec2(0)), texture);
}

}  // namespace VelKit
