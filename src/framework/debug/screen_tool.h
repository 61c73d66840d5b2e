#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "platform/core/bytes.h"
#include "platform/core/math.h"
#include "platform/scene/routine.h"

namespace Platform {
class Camera;
class CanvasScaler;
class PixelTexture;
}  // namespace Platform

namespace VelKit {

/// Receives a capture and the rectangle that it shows.
using ScreenCall = Delegate<void(const Ref<Platform::PixelTexture>&, Platform::Rect)>;

/// Takes pictures of the screen or through a camera. Each is written to `fileName` as a PNG, and then handed to the
/// callback, if there is one. The routines wait until the frame is drawn. Main thread only.
class ScreenTool {
public:
    using Rect = Platform::Rect;
    using Vec3 = Platform::Vec3;

    static ScreenTool& Instance();

    Platform::Routine ScreenShotTex(std::string fileName, ScreenCall callBack);
    /// These capture what `_handData` and `_handDataRect` make of the rectangle, as far as that lies on the screen.
    Platform::Routine ScreenCapture(Rect rect, Vec3 position, std::string fileName, ScreenCall callBack);
    Platform::Routine ScreenCapturePointRect(Rect rect, Vec3 position, std::string fileName, ScreenCall callBack);

    /// Renders the camera at the rectangle's size, and calls back before it returns.
    Ref<Platform::PixelTexture> CameraCapture(const Ref<Platform::Camera>& camera, Rect rect,
                                              const std::string& fileName, const ScreenCall& callBack);

    /// Writes a file in the writable data folder, and tells the device's media scanner of it.
    void AndroidSave(const std::string& fileName, Platform::ByteSpan pngData);

    /// A rectangle in canvas units as screen pixels. Both rules centre it on the screen, whatever the position.
    Rect _handData(Rect rect, Vec3 position) const;
    /// Keeps the size.
    Rect _handDataRect(Rect rect, Vec3 position) const;

    /// Gives `_handData` its reference resolution.
    Ref<Platform::CanvasScaler> canvasScaler;
};

}  // namespace VelKit
