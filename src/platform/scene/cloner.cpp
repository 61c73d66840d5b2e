/*
 * Copies a tree of objects in two passes. The first makes the objects and components and notes on
 * each original which copy it got; the second uses those notes to point references within the tree
 * at the copies. Only then does the copy join the scene, in a fixed order: link, attach, settle.
 */
#include "platform/scene/cloner.h"

#include "platform/core/class.h"
#include "platform/scene/life.h"

namespace Platform {

// `component`, when given, goes in as a component of the original and comes out as its counterpart
// in the copy.
Ref<SceneObject> Cloner::Instantiate(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep,
                                     Ref<Component>* component) {
    // `parent` is only a reference to the caller's variable. This one keeps the object alive to
    // the end, even if code run on the way changes that variable.
    const Ref<SceneObject> to = parent;
    Pending pending;
    const Ref<SceneObject> copy = CopyTree(original, component, pending);
    copy->name += "(Clone)";
    // Comes before any Link, so that an error here leaves the copy outside the scene.
    copy->RequireFitParent(to);

    if (keep == Keep::World) {
        // As a root, its local values are its world values. An original at world x 11 gives the
        // copy local x 11; SetParent then makes that 7 under an unturned, unscaled parent at x 4.
        // Settling waits until the final parent is set.
        copy->Link(nullptr);
        Life::Attach(pending.attachers);
        copy->SetLocalPosition(original.Position());
        copy->SetLocalRotation(original.Rotation());
        copy->SetLocalScale(original.WorldScale());
        copy->SetParent(to, Keep::World);
        Life::Settle({&copy, 1});
    } else {
        copy->Link(to.Get());
        copy->MarkWorldStale();
        Life::Attach(pending.attachers);
        Life::Settle({&copy, 1});
        if (to) to->Notify(ObjectChange::Children);
    }
    return copy;
}

void Cloner::InstantiateChildren(const SceneObject& original) {
    const std::vector<Ref<SceneObject>> roots = [&] {
        Pending pending;
        const Ref<SceneObject> holder = CopyTree(original, nullptr, pending);
        // Only the children are wanted, so the copied holder is dropped here. The pending list
        // goes too, as it also names the holder's own components; each root is attached by itself
        // below.
        return std::exchange(holder->children, {});
    }();
    for (const Ref<SceneObject>& root : roots) {
        root->Link(nullptr);
        root->MarkWorldStale();
        Life::Attach(*root);
    }
    Life::Settle(roots);
}

Ref<SceneObject> Cloner::CopyTree(const SceneObject& original, Ref<Component>* component, Pending& pending) {
    original.RequireAlive();
    // Each copy has its own number, so notes left by earlier copies are simply out of date and
    // need no clearing. The outer number returns on leaving, also by an exception: copy 8 started
    // within copy 7 leaves 7 current.
    const uint64_t outer = std::exchange(current, ++copies);
    const struct Restore {
        uint64_t outer;
        ~Restore() { current = outer; }
    } restore{outer};

    Ref<SceneObject> copy = CopyObject(original, pending);
    // Waits for the whole tree, as a component may refer to an object that is copied after it.
    for (Component* holder : pending.holders) holder->GetClass().RemapAuthored(static_cast<Object*>(holder), TwinOf);
    if (component) *component = CopyOf(**component);
    return copy;
}

Ref<SceneObject> Cloner::CopyObject(const SceneObject& original, Pending& pending) {
    for (const Ref<Component>& component : original.components) Life::Prefetch(*component);
    Life::PrefetchChildren(original);
    Ref<SceneObject> handle = Make<SceneObject>(SceneObject::Key(), original.name);
    SceneObject& copy = *handle;
    original.twin = &copy;
    original.twinCopy = current;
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
        Component& made = *copy.components.back();
        const Class& type = component->GetClass();
        type.CopyAuthored(*component, made);
        if (type.RemapsAuthored()) pending.holders.push_back(&made);
        // Without an attach hook nothing is left to do when the copy joins the scene.
        if (made.Has(Component::kAttach)) {
            pending.attachers.push_back(&made);
        } else {
            made.isAttached = true;
        }
    }

    copy.children.reserve(original.children.size());
    for (const Ref<SceneObject>& child : original.children)
        copy.children.emplace_back(CopyObject(*child, pending))->parent = &copy;
    return handle;
}

SceneObject* Cloner::CopyOf(const SceneObject& original) {
    return original.twinCopy == current ? original.twin : nullptr;
}

Component* Cloner::CopyOf(const Component& original) {
    SceneObject* copy = original.node ? CopyOf(*original.node) : nullptr;
    if (!copy) return nullptr;
    // Until the copy joins the scene, its components stand in the order of the original's.
    const auto& components = original.node->components;
    // The position in the original's list finds the copy. This holds only until hooks can add or
    // remove components.
    const auto index = std::find(components.begin(), components.end(), &original) - components.begin();
    return index < std::ssize(copy->components) ? copy->components[index].Get() : nullptr;
}

Object* Cloner::TwinOf(Object* object) {
    Object* twin = nullptr;
    if (typeid(*object) == typeid(SceneObject)) {
        twin = CopyOf(*static_cast<SceneObject*>(object));
    } else if (const auto* component = dynamic_cast<Component*>(object)) {
        twin = CopyOf(*component);
    }
    // What lies outside the tree has no copy and is returned as it is, so such references stay
    // shared with the original.
    return twin ? twin : object;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, Keep keep) {
    return Cloner::Instantiate(*original, parent, keep);
}

Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<SceneObject>& parent, Keep keep) {
    Ref<Component> component = original;
    // The original must be on an object, as its node is dereferenced. The call replaces
    // `component` with the copy.
    Cloner::Instantiate(*original->Node(), parent, keep, &component);
    return component;
}

}  // namespace Platform
