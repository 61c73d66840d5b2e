#pragma once

#include "framework/core/type_name.h"
#include "framework/vocabulary.h"
#include "platform/core/lasting.h"
#include "platform/scene/destruction.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"

namespace VelKit {

/// Gives a component class one app-wide instance. Main thread only.
template <class T>
class ComponentSingleton : public Platform::Component {
public:
    /// The first active `T` in the scene, or else a new one on a persistent object. Empty once the app is quitting.
    static Ref<T> Instance() {
        Slot& slot = TheSlot();
        if (slot.applicationIsQuitting || Platform::FrameLoop::IsShuttingDown()) return {};
        if (!slot.instance) slot.instance = Platform::Scene::FindComponent<T>();
        if (!slot.instance) {
            slot.node = SceneObject::Create(FullNameOf(typeid(T)) + "_(singleton)");
            slot.node->MakePersistent();
            slot.instance = slot.node->template AddComponent<T>();
        }
        return slot.instance;
    }

    /// The instance that `Instance` last gave, if it lives. Nothing is found or made.
    static Ref<T> GetInstance() { return TheSlot().instance; }

    /// The object that `Instance` made; empty when it only ever found one.
    static Ref<SceneObject> TF() { return TheSlot().node; }

    /// Destroys the object of the instance. Scripts call this and the next by this spelling.
    virtual void Destory() {
        if (const Ref<T> instance = GetInstance()) Platform::Destroy(instance->Node());
    }

    /// Forgets the instance; its object stays.
    static void DestorySingle() { TheSlot().instance = nullptr; }

    /// An override calls these.
    void OnQuit() override { TheSlot().applicationIsQuitting = true; }
    void OnDestroy() override { DestorySingle(); }

private:
    struct Slot {
        Ref<T> instance;
        Ref<SceneObject> node;
        bool applicationIsQuitting = false;
    };

    static Slot& TheSlot() {
        static Platform::Lasting<Slot> slot;
        return *slot;
    }
};

}  // namespace VelKit
