#pragma once

#include "platform/scene/scene_object.h"

namespace Fish {

/// The parents of what moves on the table. For a seat at the far side the rules turn `fishRoot` by 180 degrees.
class GameView : public Platform::Component {
public:
    /// The one created last.
    static inline Platform::Ref<GameView> inst;

    void OnCreate() override { inst = this; }

    Platform::Ref<Platform::SceneObject> fishRoot;
    Platform::Ref<Platform::SceneObject> bulletRoot;
    Platform::Ref<Platform::SceneObject> lockRoot;  ///< Holds the lock marks of perspective fish.
};

}  // namespace Fish
