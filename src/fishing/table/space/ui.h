#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Fish {

/// The root of the fishing UI.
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
};

}  // namespace Fish
