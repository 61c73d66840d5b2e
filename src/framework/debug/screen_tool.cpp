/*
 * Takes pictures of the screen or through one camera and passes each on as a PNG file and a
 * texture. The screen routines wait for the end of the frame, work out a centred rectangle, and
 * meet in CaptureScreen, which clips it and reads the pixels. CameraCapture renders into a
 * temporary target within the call. Both ways end in Deliver. ScreenCapture also needs
 * canvasScaler to be set.
 */
#include "framework/debug/screen_tool.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/gpu.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas_scaler.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr int kDepthBits = 24;

// On a 1920x1080 screen, 800x600 gets the corner (560, 240). A larger size than the screen gives a
// negative corner, which CaptureScreen clips.
Rect Centred(Vec2 size) {
    const Vec2 corner = (Screen::Size() - size) * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

float ScaleToScreen(Vec2 size, Vec2 reference) {
    const Vec2 screen = Screen::Size();
    if (size.x <= reference.x && size.y <= reference.x) return screen.x / size.x;
    return size.x / size.y > reference.x / reference.y ? screen.y / reference.y : screen.x / reference.x;
}

Ref<PixelTexture> BlankFor(Rect area) {
    return Make<PixelTexture>(Truncate<int32_t>(area.width), Truncate<int32_t>(area.height));
}

void Deliver(const Ref<PixelTexture>& texture, Rect area, const std::string& fileName, const ScreenCall& callBack) {
    Files::Write(fileName, texture->EncodePng());
    Log::Info("截取了一张图片: {0}", fileName);
    if (callBack) callBack(texture, area);
}

void CaptureScreen(Rect wanted, const std::string& fileName, const ScreenCall& callBack) {
    // Clipping moves the corner as well as the far edge: (-10, 20) with 100x50 becomes (0, 20)
    // with 90x50. The outer max keeps the size at zero for a rectangle wholly off the screen.
    const Vec2 corner = glm::max(wanted.Min(), 0.f);
    const Vec2 size = glm::max(glm::min(wanted.Max(), Screen::Size()) - corner, 0.f);
    const Rect area{corner.x, corner.y, size.x, size.y};
    const Ref<PixelTexture> texture = BlankFor(area);
    // Without an open display nothing is read, yet the file and the callback still get a texture
    // of the clipped size.
    if (Display::IsOpen()) {
        texture->SetPicture(Display::ReadFrame().Cut(Truncate<int32_t>(area.x), Truncate<int32_t>(area.y),
                                                     texture->Width(), texture->Height()));
    }
    Deliver(texture, area, fileName, callBack);
}

void CaptureFitted(Rect asked, Rect fitted, const std::string& fileName, const ScreenCall& callBack) {
    Log::Info("ScreenCapture1 rect = " + Value(asked).ToString());
    Log::Info("ScreenCapture rect = " + Value(fitted).ToString());
    CaptureScreen(fitted, fileName, callBack);
}

void RenderInto(PixelTexture& texture, Camera& camera) {
    const Gpu::ViewScope scope;
    const auto target = RenderTexture::GetTemporary({texture.Width(), texture.Height(), kDepthBits});
    // A camera that clears only depth would otherwise show what the target's last user left.
    Gpu::SetTarget(target);
    Gpu::Clear(Color::Clear());
    // The earlier target is put back right after the render, so the camera goes on drawing where
    // it did before.
    const auto earlier = std::exchange(camera.targetTexture, target);
    camera.Render();
    camera.targetTexture = earlier;
    // ReadPixels names no source, so the target is bound again in case the render has bound
    // another. It is released only after its pixels are read.
    Gpu::SetTarget(target);
    texture.ReadPixels(Rect::FromCorners({0, 0}, texture.Size()));
    RenderTexture::ReleaseTemporary(target);
}

}  // namespace

ScreenTool& ScreenTool::Instance() {
    static Lasting<ScreenTool> instance;
    return *instance;
}

Routine ScreenTool::ScreenShotTex(std::string fileName, ScreenCall callBack) {
    co_await EndOfFrame();
    CaptureScreen(Centred(Screen::Size()), fileName, callBack);
}

Routine ScreenTool::ScreenCapture(Rect rect, Vec3 position, std::string fileName, ScreenCall callBack) {
    co_await EndOfFrame();
    CaptureFitted(rect, _handData(rect, position), fileName, callBack);
}

Routine ScreenTool::ScreenCapturePointRect(Rect rect, Vec3 position, std::string fileName, ScreenCall callBack) {
    co_await EndOfFrame();
    CaptureFitted(rect, _handDataRect(rect, position), fileName, callBack);
}

Ref<PixelTexture> ScreenTool::CameraCapture(const Ref<Camera>& camera, Rect rect, const std::string& fileName,
                                            const ScreenCall& callBack) {
    rect.x = rect.y = 0;
    const Ref<PixelTexture> texture = BlankFor(rect);
    camera->Node()->SetActive(true);
    RenderInto(*texture, *camera);
    Deliver(texture, rect, fileName, callBack);
    return texture;
}

void ScreenTool::AndroidSave(const std::string& fileName, ByteSpan pngData) {
    const std::string path = Files::JoinInside(Folders::Writable(), fileName);
    Files::Write(path, pngData);
    Device::Current().ScanMedia(path, "image/png");
}

Rect ScreenTool::_handData(Rect rect, Vec3) const {
    // With a 1920x1080 reference and a 960x540 screen, 2400x1080 is wider in shape than the
    // reference, so the scale is 540 / 1080 = 0.5. That gives 1200x540, which the min cuts to
    // 960x540.
    const float scale = ScaleToScreen(rect.Size(), canvasScaler->ReferenceResolution());
    return Centred(glm::min(glm::trunc(rect.Size() * scale), Screen::Size()));
}

Rect ScreenTool::_handDataRect(Rect rect, Vec3) const { return Centred(rect.Size()); }

}  // namespace VelKit
