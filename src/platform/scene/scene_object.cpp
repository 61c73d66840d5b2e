/*
 * Creates scene objects, attaches components to them and tells those components about changes.
 * Creation and attachment follow one order: check, link into the tree, then let `Life` settle the
 * result, which may run hooks. Because hooks can run arbitrary code, the methods that trigger them
 * hold their own handles and do not rely on the caller's.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/class.h"
#include "platform/scene/life.h"

namespace Platform {

namespace {

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

// Raising the epoch makes it differ from `checkedAt`, which starts at 0, so the first read of the
// matrix works it out. It also makes every other object check its matrix once more.
SceneObject::SceneObject(Key, std::string name)
    : movedAt(++placementEpoch), instanceId(NextInstanceId()), name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Only a template ends this way: the scene holds on to all else until it is destroyed.
    if (!IsDestroyed()) Life::Dismantle(*this);
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const auto object = Make<SceneObject>(Key(), std::move(name));
    // The flag passes from parent to child, so a whole tree built under a template root is a
    // template.
    object->isTemplate = parent && parent->isTemplate;
    // Checked before linking, so that an unfit parent throws while the tree is still unchanged.
    object->RequireFitParent(parent);
    object->Link(parent.Get());
    Life::Settle({&object, 1});
    if (parent) parent->Notify(ObjectChange::Children);
    return object;
}

void SceneObject::EndLife() { Life::End(*this); }

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayer(int value) {
    RequireAlive();
    if (value < 0 || value >= Layers::kCount) throw IndexError("There is no layer {}", value);
    // `exchange` gives the old layer, so setting the same one again notifies nobody.
    if (std::exchange(layer, value) != value) Notify(ObjectChange::Layer);
}

void SceneObject::SetActive(bool active) {
    RequireAlive();
    if (std::exchange(activeSelf, active) == active) return;
    // This handle keeps the object in being while hooks run, even if they drop the others.
    const Ref self(this);
    Life::Settle({&self, 1});
}

// The flag is read from the root alone, so an object moved under another root takes on that root's
// persistence.
bool SceneObject::IsPersistent() const { return Root()->isPersistent; }
void SceneObject::MakePersistent() { Root()->isPersistent = true; }

Ref<Component> SceneObject::AddComponent(std::string_view className) {
    const Class* type = Class::Find(className);
    if (!type || !type->DerivesFrom(Class::Of<Component>())) throw KeyError("There is no component \"{}\"", className);
    const auto component = type->Create().As<Ref<Component>>();
    Attach(component);
    return component;
}

void SceneObject::Attach(const Ref<Component>& component) {
    RequireAlive();
    if (!component || component->node) throw ArgumentError("Only a new component can be added to \"{}\"", name);
    // The parameter may refer to a handle that a hook resets, so a copy is held until the end.
    const Ref<Component> held = component;
    Hold(held);
    if (!isTemplate) Life::Attach(*held);
    Life::Settle(*held);
}

void SceneObject::Hold(Ref<Component> component) {
    component->node = this;
    // Set once a component that wants the hook is held, so that `Notify` can return at once for
    // objects without one.
    isWatched |= component->Has(Component::kObjectChanged);
    components.push_back(std::move(component));
    ++Life::reshapes;
}

Ref<Component> SceneObject::GetComponent(const Class& type) const {
    RequireAlive();
    for (const Ref<Component>& component : components) {
        if (type.IsInstance(*component)) return component;
    }
    return {};
}

void SceneObject::Notify(ObjectChange change) {
    if (!isWatched) return;
    const Ref self(this);
    // Walked by index, with the size read anew each time, since a hook may add components and so
    // move the list's storage. The handle copied below keeps the component in being during its own
    // hook.
    for (size_t index = 0; index < components.size(); ++index) {
        if (!components[index]->Has(Component::kObjectChanged) || !components[index]->isAttached) continue;
        const Ref<Component> component = components[index];
        Guard("an object-changed hook", [&] { component->OnObjectChanged(change); });
    }
}

}  // namespace Platform
