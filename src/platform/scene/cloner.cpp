#include "platform/scene/cloner.h"

#include "platform/core/class.h"
#include "platform/scene/life.h"

namespace Platform {

Ref<SceneObject> Cloner::Instantiate(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep,
                                     Ref<Component>* component) {
    const Ref<SceneObject> to = parent;
    const Ref<SceneObject> copy = CopyTree(original, component);
    copy->name += "(Clone)";
    copy->RequireFitParent(to);

    if (keep == Keep::World) {
        copy->Link(nullptr);
        Life::Attach(*copy);
        copy->SetLocalPosition(original.Position());
        copy->SetLocalRotation(original.Rotation());
        copy->SetLocalScale(original.WorldScale());
        copy->SetParent(to, Keep::World);
        Life::Settle({&copy, 1});
    } else {
        copy->Link(to.Get());
        copy->MarkWorldStale();
        Life::Attach(*copy);
        Life::Settle({&copy, 1});
        if (to) to->Notify(ObjectChange::Children);
    }
    return copy;
}

void Cloner::InstantiateChildren(const SceneObject& original) {
    const std::vector<Ref<SceneObject>> roots = [&] {
        const Ref<SceneObject> holder = CopyTree(original, nullptr);
        return std::exchange(holder->children, {});
    }();
    for (const Ref<SceneObject>& root : roots) {
        root->Link(nullptr);
        root->MarkWorldStale();
        Life::Attach(*root);
    }
    Life::Settle(roots);
}

Ref<SceneObject> Cloner::CopyTree(const SceneObject& original, Ref<Component>* component) {
    original.RequireAlive();
    try {
        // Most components hold no reference, so only those that do are visited again.
        std::vector<Component*> holders;
        Ref<SceneObject> copy = CopyObject(original, holders);
        for (Component* holder : holders) holder->GetClass().RemapAuthored(static_cast<Object*>(holder), TwinOf);
        if (component) *component = (*component)->twin;
        ForgetTwins(original);
        return copy;
    } catch (...) {
        ForgetTwins(original);
        throw;
    }
}

Ref<SceneObject> Cloner::CopyObject(const SceneObject& original, std::vector<Component*>& holders) {
    Ref<SceneObject> handle = Make<SceneObject>(SceneObject::Key(), original.name);
    SceneObject& copy = *handle;
    original.twin = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.localAngles = original.localAngles;
    copy.areAnglesStale = original.areAnglesStale;

    copy.components.reserve(original.components.size());
    for (const Ref<Component>& component : original.components) {
        copy.Hold(component->blueprint->make());
        component->twin = copy.components.back().Get();
        const Class& type = component->GetClass();
        type.CopyAuthored(*component, *component->twin);
        if (type.RemapsAuthored()) holders.push_back(component->twin);
    }

    copy.children.reserve(original.children.size());
    for (const Ref<SceneObject>& child : original.children)
        copy.children.emplace_back(CopyObject(*child, holders))->parent = &copy;
    return handle;
}

Object* Cloner::TwinOf(Object* object) {
    Object* twin = nullptr;
    if (typeid(*object) == typeid(SceneObject)) {
        twin = static_cast<SceneObject*>(object)->twin;
    } else if (const auto* component = dynamic_cast<Component*>(object)) {
        twin = component->twin;
    }
    return twin ? twin : object;
}

void Cloner::ForgetTwins(const SceneObject& original) {
    original.twin = nullptr;
    for (const Ref<Component>& component : original.components) component->twin = nullptr;
    for (const Ref<SceneObject>& child : original.children) ForgetTwins(*child);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, Keep keep) {
    return Cloner::Instantiate(*original, parent, keep);
}

Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<SceneObject>& parent, Keep keep) {
    Ref<Component> component = original;
    Cloner::Instantiate(*original->Node(), parent, keep, &component);
    return component;
}

}  // namespace Platform
