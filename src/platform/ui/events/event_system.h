#pragma once

#include <type_traits>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/events/handlers.h"

/// Turns the frame's input into calls of UI handlers. It is always there, whatever the scene holds.
namespace Platform::EventSystem {

/// How far, in pixels, a pressed pointer moves before it drags.
inline constexpr float kDragThreshold = 10;

/// Everything under the screen point, front first.
std::vector<UiHit> RaycastAll(Vec2 screenPoint);

/// The object's active and enabled components of one handler kind, or of any other class.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<SceneObject>& object) {
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (const Ref<Component>& component : object->ComponentsInPlace()) {
        if (dynamic_cast<Handler*>(component.Get()) && component->IsActiveAndEnabled()) handlers.push_back(component);
    }
    return handlers;
}

/// The nearest object at or above this one that has a handler of the kind, if any does.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

/// Runs one handler kind on the object itself, each handler as a boundary, and tells whether there was one.
///
///     EventSystem::Run(hit.object, &PointerClickHandler::OnPointerClick, event);
template <class Handler, class Event>
bool Run(const Ref<SceneObject>& object, void (Handler::*kind)(const Ref<Event>&),
         const std::type_identity_t<Ref<Event>>& event) {
    const auto handlers = HandlersOn<Handler>(object);
    for (const Ref<Component>& component : handlers) {
        if (component) Guard("handling a UI event", [&] { (dynamic_cast<Handler&>(*component).*kind)(event); });
    }
    return !handlers.empty();
}

/// Runs the kind on the nearest object at or above this one that handles it, and returns that object.
template <class Handler, class Event>
Ref<SceneObject> RunUpward(const Ref<SceneObject>& object, void (Handler::*kind)(const Ref<Event>&),
                           const std::type_identity_t<Ref<Event>>& event) {
    const Ref<SceneObject> target = FindHandler<Handler>(object);
    Run(target, kind, event);
    return target;
}

/// The object that has the keyboard, if any does.
Ref<SceneObject> Selected();
void Select(const Ref<SceneObject>& object);

}  // namespace Platform::EventSystem
