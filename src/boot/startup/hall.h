#pragma once

#include "net/vocabulary.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace Halmora {

/// Raised with a graphics quality level from 0 to 2, as a number or as its text.
inline constexpr char kChangeQuality[] = "ChangeQuality";
/// The setting that holds the level last applied.
inline constexpr char kQualityLevelSetting[] = "mjQuality_level";

/// Sits in the hall scene: binds the window manager to it, raises "HallSceneInit", and applies quality levels.
class Hall : public Platform::Component {
public:
    void OnCreate() override { init(); }
    void OnDestroy() override;

    void init();
    /// An unknown level is stored, and changes nothing else.
    void SetGraphicQuality(Args args);

    Ref<Platform::Camera> camera3d;
    Ref<Platform::Camera> cameraUI;
};

}  // namespace Halmora
