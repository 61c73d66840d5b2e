#pragma once

#include "framework/debug/screen_tool.h"
#include "platform/scene/component.h"

namespace Platform {
class Sprite;
}

namespace VelKit {

/// Takes the screenshots that a window shares, always into the same file. Set `shotType`, then call `StratScreenShot`.
/// Scripts call the class and that method by these spellings.
class ScreenShotComponet : public Platform::Component {
public:
    enum class screenShotType {
        Sys2 = 2,    ///< The whole screen.
        Normal = 3,  ///< The middle of the screen, by a size in canvas units. It needs the canvas scaler.
        Camera = 4,  ///< What the render camera sees, at once and with `uiCanvas` showing.
        Rect = 5,    ///< The middle of the screen, by a size in pixels.
    };
    using UIScreenShotCall = Delegate<void(const Ref<Platform::Sprite>&, const Ref<Platform::PixelTexture>&)>;

    /// The folder of the picture.
    std::string path() const;
    std::string GetFilePath() const;

    /// `call` runs once the file is written: at the end of this frame, or for a camera capture inside this call.
    void StratScreenShot(Platform::Rect area, Platform::Vec3 worldPosition, UIScreenShotCall call);
    /// The end of every capture.
    void Callback(const Ref<Platform::PixelTexture>& texture, Platform::Rect captured);

    void OnCreate() override;
    void OnStart() override;

    /// When empty, the `MCanvasScaler` of this object.
    Ref<Platform::CanvasScaler> canvasScaler;
    /// The camera "UICamera1", found at creation.
    Ref<Platform::Camera> renderCamera;
    /// Hidden until the picture is taken. It must not contain this component.
    Ref<SceneObject> uiCanvas;
    UIScreenShotCall shotcall;
    Platform::Rect rect;
    Platform::Vec3 position{0, 0, 0};  ///< On the screen.
    screenShotType shotType{};
    bool isStart = false;

private:
    void Capture();
    void CaptureWithoutUi(const char* announcement, Platform::Routine capture);
};

}  // namespace VelKit
