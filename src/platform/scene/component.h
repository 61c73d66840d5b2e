#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/scene/routine.h"

namespace Platform {

class SceneObject;

/// What changed about a component's own object.
enum class ObjectChange {
    Placement,  ///< Its local position, rotation or scale; an ancestor's does not count.
    Parent,     ///< It, or one of its ancestors, has another parent.
    Children,   ///< A child came, went or moved among its siblings.
    Layer,
};

/// A piece of behaviour or data on a scene object. Its object owns it, and it lives on the main thread.
///
/// Life goes: `OnCreate` once, when the object is first active; `OnEnable`; `OnStart` once, before the first update;
/// the frame hooks; `OnDisable`; `OnDestroy`, if it was created. The first two run inside the call that adds or
/// activates the component, after its template fields are set. Each hook is a boundary: what it throws is logged. A
/// hook that a class does not override is never called, so a frame hook that it lacks costs nothing.
///
/// A constructor only sets fields: the component is on no object yet, and may be part of a template for ever.
class Component : public Object {
public:
    /// The object it is on. Throws once the component is destroyed.
    Ref<SceneObject> Node() const;
    /// The name of that object.
    const std::string& Name() const;

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// From `OnEnable` to `OnDisable`: it is switched on, and its object is active in the scene.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// The same as on its object; defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    /// Routines end for good when the object is deactivated or the component destroyed, but not when it is merely
    /// disabled. On an inactive object an error is logged and nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls, in scaled seconds. They also fire while the object is inactive, and end with the component.
    RoutineHandle CallAfter(float delay, Callback callback);
    RoutineHandle CallRepeating(float delay, float interval, Callback callback);
    void CancelCalls();

    // The hooks are public only so that `Made` can tell which ones a class overrides. The scene calls them.
    /// Comes first, and on an inactive object too: the component is in the scene, with its template fields set.
    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}
    /// Runs inside the call that made the change, from `OnAttach` on, active or not.
    virtual void OnObjectChanged(ObjectChange /*change*/) {}

    /// For `Make`: records how to make another of the same class, and which hooks it has.
    template <class T>
    static void Made(T& component);

protected:
    void EndLife() final;

private:
    friend class SceneObject;
    friend class HookList;
    friend class Cloner;
    friend class Life;
    friend void DescribeScene();

    enum Hook {
        kStart,
        kFixedStep,
        kUpdate,
        kLateUpdate,
        kListedHooks,
        kObjectChanged = kListedHooks,
        kAttach,
        kCreate,
        kEnable,
        kDisable,
        kDestroy,
    };

    struct Blueprint {
        Ref<Component> (*make)();
        unsigned hooks;
    };

    struct Work {
        RoutineGroup routines;
        RoutineGroup calls;
    };

    bool Has(Hook hook) const { return blueprint->hooks >> hook & 1; }
    Work& TheWork();

    // The walks over a tree read these and the header before them, so they come first: 56 bytes from the start.
    bool enabled = true;
    bool isAttached = false;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDying = false;
    SceneObject* node = nullptr;
    const Blueprint* blueprint = nullptr;
    std::unique_ptr<Work> work;
    std::array<uint32_t, kListedHooks> slots{};  ///< Its place in each hook list, counted from 1.
};

template <class T>
void Component::Made(T& component) {
    // A hook that is inherited unchanged still has a pointer type that names `Component`.
    using Plain = void (Component::*)();
    using Change = void (Component::*)(ObjectChange);
    constexpr bool attach = !requires { requires std::is_same_v<decltype(&T::OnAttach), Plain>; };
    constexpr bool create = !requires { requires std::is_same_v<decltype(&T::OnCreate), Plain>; };
    constexpr bool enable = !requires { requires std::is_same_v<decltype(&T::OnEnable), Plain>; };
    constexpr bool disable = !requires { requires std::is_same_v<decltype(&T::OnDisable), Plain>; };
    constexpr bool destroy = !requires { requires std::is_same_v<decltype(&T::OnDestroy), Plain>; };
    constexpr bool start = !requires { requires std::is_same_v<decltype(&T::OnStart), Plain>; };
    constexpr bool fixedStep = !requires { requires std::is_same_v<decltype(&T::OnFixedStep), Plain>; };
    constexpr bool update = !requires { requires std::is_same_v<decltype(&T::OnUpdate), Plain>; };
    constexpr bool lateUpdate = !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Plain>; };
    constexpr bool changed = !requires { requires std::is_same_v<decltype(&T::OnObjectChanged), Change>; };

    static constexpr Blueprint kBlueprint{[]() -> Ref<Component> { return Make<T>(); },
                                          start << kStart | fixedStep << kFixedStep | update << kUpdate |
                                              lateUpdate << kLateUpdate | changed << kObjectChanged |
                                              attach << kAttach | create << kCreate | enable << kEnable |
                                              disable << kDisable | destroy << kDestroy};
    static_cast<Component&>(component).blueprint = &kBlueprint;
}

}  // namespace Platform
