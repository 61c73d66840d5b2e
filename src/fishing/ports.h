#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// What the fishing game needs from the floors above it. The app fills every member before the first frame; the
/// defaults are those of a game without presentation. Main thread only.
struct FishingPorts {
    using Decorator = Delegate<void(const Ref<SceneObject>&)>;

    /// Each gives the object that component, unless it has one.
    Decorator addSortingNodeManager = [](const Ref<SceneObject>&) {};
    Decorator addSortingNode = [](const Ref<SceneObject>&) {};
    Decorator addTouchSortingNode = [](const Ref<SceneObject>&) {};  ///< A sorting node that takes touches.

    static FishingPorts& Get();
};

}  // namespace Fish
