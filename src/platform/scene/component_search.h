/*
 * Finds components by C++ type, on one object, below it or above it. Matching is by
 * `dynamic_cast`, so a derived class answers to its base, and a component's own enabled switch
 * plays no part. The downward searches share `VisitComponents`, the upward one asks each object in
 * turn, and the versions on `Component` go through `Node()`, which throws while there is no
 * object.
 */
#pragma once

// The template half of scene_object.h, which includes it.

#include "platform/scene/scene_object.h"

namespace Platform {

template <class T>
Ref<T> SceneObject::AddComponent() {
    // The component is complete before it is attached, and this handle keeps it for the caller
    // whatever happens during `Attach`.
    Ref<T> component = Make<T>();
    Attach(component);
    return component;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    RequireAlive();
    for (const Ref<Component>& component : components) {
        if (T* typed = dynamic_cast<T*>(component.Get())) return typed;
    }
    return {};
}

// A component of a class derived from `T` counts as present, so nothing is added then.
template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
    Ref<T> component = GetComponent<T>();
    return component ? component : AddComponent<T>();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    RequireAlive();
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : components) {
        if (T* typed = dynamic_cast<T*>(component.Get())) found.emplace_back(typed);
    }
    return found;
}

// `Interface` need not derive from `Component`, which is why the result holds plain component
// handles.
template <class Interface>
std::vector<Ref<Component>> SceneObject::GetComponentsWith() const {
    RequireAlive();
    std::vector<Ref<Component>> found;
    for (const Ref<Component>& component : components) {
        if (dynamic_cast<Interface*>(component.Get())) found.push_back(component);
    }
    return found;
}

// Goes depth first, an object before its children, and stops at the first visit that returns true.
// Only the children's own switches are tested, so the object that the search starts from is
// visited even when it is inactive.
template <class Visit>
bool SceneObject::VisitComponents(bool includeInactive, Visit&& visit) const {
    RequireAlive();
    for (const Ref<Component>& component : components) {
        if (visit(*component.Get())) return true;
    }
    for (const Ref<SceneObject>& child : children) {
        if ((includeInactive || child->activeSelf) && child->VisitComponents(includeInactive, visit)) return true;
    }
    return false;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponents(includeInactive, [&](Component& component) { return (found = dynamic_cast<T*>(&component)); });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    VisitComponents(includeInactive, [&](Component& component) {
        if (T* typed = dynamic_cast<T*>(&component)) found.emplace_back(typed);
        // False keeps the walk going, so that the whole tree is collected.
        return false;
    });
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    RequireAlive();
    for (const SceneObject* object = this; object; object = object->parent) {
        // An inactive ancestor is passed over, but the climb goes on above it. The starting object
        // is searched in either case.
        if (!includeInactive && !object->activeInHierarchy && object != this) continue;
        if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
    return Node()->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return Node()->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return Node()->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return Node()->GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform
