#include "platform/scene/life.h"

#include "platform/core/lasting.h"
#include "platform/scene/hook_list.h"

namespace Platform {

std::vector<Ref<SceneObject>>& Life::Roots() {
    static Lasting<std::vector<Ref<SceneObject>>> roots;
    return *roots;
}

bool Life::ShouldBeActive(const SceneObject& object) {
    if (!object.IsActiveSelf() || object.isDying || object.isTemplate) return false;
    return !object.parent || object.parent->activeInHierarchy;
}

void Life::SpreadActivity(SceneObject& object, bool active, std::vector<Ref<Component>>& concerned) {
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    concerned.insert(concerned.end(), object.components.begin(), object.components.end());
    for (const Ref<SceneObject>& child : object.children) SpreadActivity(*child, ShouldBeActive(*child), concerned);
}

void Life::Attach(SceneObject& tree) {
    const Ref<SceneObject> held(&tree);
    for (size_t index = 0; index < tree.components.size(); ++index) Attach(*tree.components[index]);
    for (size_t index = 0; index < tree.children.size(); ++index) Attach(*tree.children[index]);
}

void Life::Attach(Component& component) {
    if (!std::exchange(component.isAttached, true)) Guard("an attach hook", [&] { component.OnAttach(); });
}

void Life::Settle(std::span<const Ref<SceneObject>> trees) {
    std::vector<Ref<Component>> concerned;
    for (const Ref<SceneObject>& tree : trees) SpreadActivity(*tree, ShouldBeActive(*tree), concerned);
    for (const Ref<Component>& component : concerned) {
        if (component->work && !component->node->activeInHierarchy) component->work->routines.StopAll();
        Settle(*component);
    }
}

void Life::Settle(Component& component) {
    const auto isActive = [&] { return component.node && component.node->activeInHierarchy && !component.isDying; };
    if (isActive() && !std::exchange(component.isCreated, true))
        Guard("a creation hook", [&] { component.OnCreate(); });

    const bool shouldRun = isActive() && component.enabled;
    if (std::exchange(component.isRunning, shouldRun) == shouldRun) return;
    HookList::Refile(component);
    if (shouldRun) {
        Guard("an enable hook", [&] { component.OnEnable(); });
    } else {
        Guard("a disable hook", [&] { component.OnDisable(); });
    }
}

void Life::End(SceneObject& tree) {
    if (std::exchange(tree.isDying, true)) return;
    const Ref<SceneObject> held(&tree);
    Settle({&held, 1});
    if (!held) return;

    // Until every destroy hook has run the whole tree stays usable, and a hook may still move a part of it to safety.
    for (const Ref<Component>& component : tree.GetComponentsInChildren<Component>(true)) {
        if (component && component->node->IsWithin(held)) RunDestroyHook(*component);
    }
    if (!held) return;

    const Ref<SceneObject> parent = tree.parent;
    tree.Unlink();
    Dismantle(tree);
    if (parent) parent->Notify(ObjectChange::Children);
}

void Life::End(Component& component) {
    if (component.isDying) return;
    RunDestroyHook(component);
    if (component.IsDestroyed()) return;

    if (component.node) {
        auto& components = component.node->components;
        components.erase(std::find(components.begin(), components.end(), &component));
    }
    Dismantle(component);
}

void Life::RunDestroyHook(Component& component) {
    if (std::exchange(component.isDying, true)) return;
    Settle(component);
    if (component.isCreated && !component.IsDestroyed()) Guard("a destroy hook", [&] { component.OnDestroy(); });
}

void Life::Dismantle(SceneObject& tree) {
    tree.MarkDestroyed();
    tree.isDying = true;
    tree.activeInHierarchy = false;
    tree.isWorldStale = true;
    tree.parent = nullptr;
    for (const Ref<Component>& component : tree.components) Dismantle(*component);
    for (const Ref<SceneObject>& child : tree.children) Dismantle(*child);
    tree.components.clear();
    tree.children.clear();
}

void Life::Dismantle(Component& component) {
    component.MarkDestroyed();
    component.isDying = true;
    component.node = nullptr;
    if (std::exchange(component.isRunning, false)) HookList::Refile(component);
    component.work.reset();
    Guard("dropping references", [&] { component.DropReferences(); });
}

}  // namespace Platform
