#pragma once

#include "platform/core/value.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace Fish {

/// The root of the fishing UI. It keeps the notch spaces and the table's coordinates in step with the screen.
class UI : public Platform::Component {
public:
    /// What the notch takes from each side, in the unit of the SDK's notch size.
    static inline float leftSpace = 0;
    static inline float rightSpace = 0;
    static inline float topSpace = 0;
    static inline float SpaceOffset = 55;  ///< The most that a notch may take.
    static inline float DynamicIslandOffset = 86;

    /// The rules set these three.
    static inline Platform::Ref<Platform::SceneObject> canvas;
    static inline Platform::Ref<Platform::SceneObject> view;
    static inline Platform::Ref<Platform::Camera> perspectiveCamera;

    /// Asks the SDK for the notch, and gives its space to the side that it is on now.
    static void UpdateSafeArea();
    static bool IsIPhoneDynamicIslandDevice() { return false; }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnCanvasChange(Platform::Args);

    Platform::ScreenOrientation seenOrientation = Platform::ScreenOrientation::PortraitUpsideDown;
};

}  // namespace Fish
