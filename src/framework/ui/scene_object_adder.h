#pragma once

#include "framework/vocabulary.h"
#include "platform/core/lasting.h"
#include "platform/scene/scene_object.h"

namespace VelKit {

/// Gathers components on one persistent object, "Launcher".
class SceneObjectAdder : public Platform::Component {
public:
    /// Empty until it is first needed.
    static Ref<SceneObject> dontDestroyRoot() { return TheRoot(); }

    /// The `T` on that object, added when there is none.
    template <class T>
    static Ref<T> AddDontDestroyObj() {
        if (!TheRoot()) {
            TheRoot() = SceneObject::Create("Launcher");
            TheRoot()->MakePersistent();
        }
        return TheRoot()->GetOrAddComponent<T>();
    }

private:
    static Ref<SceneObject>& TheRoot() {
        static Platform::Lasting<Ref<SceneObject>> root;
        return *root;
    }
};

}  // namespace VelKit
