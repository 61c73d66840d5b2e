#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// The parents of what moves on the table. For a seat at the far side the rules turn `fishRoot` by 180 degrees.
class GameView : public Component {
public:
    /// The one created last.
    static inline Ref<GameView> inst;

    void OnCreate() override { inst = this; }

    Ref<SceneObject> fishRoot;
    Ref<SceneObject> bulletRoot;
    Ref<SceneObject> lockRoot;  ///< Holds the lock marks of perspective fish.
};

}  // namespace Fish
