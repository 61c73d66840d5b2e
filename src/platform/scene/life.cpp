/*
 * Carries scene objects and their components through attachment, activation, running and
 * destruction. A change first goes through the tree, setting flags and noting components in a
 * Walk, and then the hooks run from those notes. All walks share one stack of notes and one store
 * of remains, which is emptied when the outermost walk ends. Destruction runs the disable hooks,
 * then the destroy hooks, and dismantles the tree last, when no more hooks are called.
 */
#include "platform/scene/life.h"

#include "platform/core/lasting.h"
#include "platform/scene/hook_list.h"

namespace Platform {

namespace {

/// While a walk lasts, whatever is destroyed keeps its memory. So the walk can note plain pointers, where counting
/// handles up and down would be most of its work.
class Walk {
public:
    Walk() : first(Shared().noted.size()) { ++Shared().depth; }
    Walk(const Walk&) = delete;
    ~Walk() {
        State& state = Shared();
        state.noted.resize(first);
        // An inner walk frees nothing, since the walks around it may still hold plain pointers to
        // the remains.
        if (--state.depth > 0) return;
        constexpr size_t kAhead = 4;
        while (!state.remains.empty()) {
            if (state.remains.size() > kAhead) __builtin_prefetch(state.remains.end()[-1 - kAhead].Get());
            // The handle leaves the list before it is released, so a destructor that adds remains
            // or opens a walk of its own finds the list in order.
            const Ref<Object> last = std::move(state.remains.back());
            state.remains.pop_back();
        }
    }

    /// Walks nest, and each one's notes follow those of the walk around it.
    static std::vector<Component*>& Notes() { return Shared().noted; }
    /// Forgets this walk's notes, to take new ones.
    void Renote() const { Shared().noted.resize(first); }
    static void Keep(Ref<Object> remains) { Shared().remains.push_back(std::move(remains)); }

    /// Each component is a block of its own, and the hooks between them keep the processor from reading ahead, so
    /// the components some places on are asked for early, and their objects once they are in.
    template <class Visit>
    void ForEachNoted(Visit visit) const {
        constexpr size_t kAhead = 8;
        const std::vector<Component*>& noted = Notes();
        // A hook may open a nested walk, whose notes can move the vector's storage, so this goes
        // by index and holds no iterator.
        for (size_t index = first; index < noted.size(); ++index) {
            if (index + kAhead < noted.size()) Life::Prefetch(*noted[index + kAhead]);
            if (index + kAhead / 2 < noted.size()) Life::PrefetchNode(*noted[index + kAhead / 2]);
            visit(*noted[index]);
        }
    }

private:
    struct State {
        int depth = 0;
        std::vector<Component*> noted;
        std::vector<Ref<Object>> remains;
    };

    static State& Shared() {
        static Lasting<State> state;
        return *state;
    }

    size_t first;
};

}  // namespace

std::vector<Ref<SceneObject>>& Life::Roots() {
    static Lasting<std::vector<Ref<SceneObject>>> roots;
    return *roots;
}

bool Life::ShouldBeActive(const SceneObject& object) {
    if (!object.IsActiveSelf() || object.isDying || object.isTemplate) return false;
    // Looking one level up is enough if the parent was settled first, as its flag already covers
    // everything above it.
    return !object.parent || object.parent->activeInHierarchy;
}

void Life::Prefetch(const Component& component) {
    __builtin_prefetch(&component);
    __builtin_prefetch(&component.work);
}

void Life::PrefetchNode(const Component& component) { __builtin_prefetch(component.node); }

void Life::PrefetchChildren(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.children) {
        __builtin_prefetch(child.Get());
        __builtin_prefetch(&child->children);
        // Asks for the last byte of `components`, which may lie on a later cache line than its
        // start.
        __builtin_prefetch(reinterpret_cast<const char*>(&child->components + 1) - 1);
    }
}

void Life::SpreadActivity(SceneObject& object, bool active) {
    // An unchanged flag ends the descent, as the objects below already agree with it. The new
    // value is stored before the children are asked, because ShouldBeActive reads it from them.
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    PrefetchChildren(object);
    for (const Ref<Component>& component : object.components) Walk::Notes().push_back(component.Get());
    for (const Ref<SceneObject>& child : object.children) SpreadActivity(*child, ShouldBeActive(*child));
}

void Life::NoteComponents(const SceneObject& tree) {
    PrefetchChildren(tree);
    for (const Ref<Component>& component : tree.components) Walk::Notes().push_back(component.Get());
    for (const Ref<SceneObject>& child : tree.children) NoteComponents(*child);
}

void Life::NoteAndDeactivate(SceneObject& tree) {
    tree.activeInHierarchy = false;
    PrefetchChildren(tree);
    for (const Ref<Component>& component : tree.components) Walk::Notes().push_back(component.Get());
    for (const Ref<SceneObject>& child : tree.children) NoteAndDeactivate(*child);
}

void Life::Attach(SceneObject& tree) {
    if (tree.IsDestroyed()) return;
    const Walk walk;
    NoteComponents(tree);
    walk.ForEachNoted([](Component& component) {
        // An attach hook that ran earlier in this walk may have destroyed this one.
        if (!component.IsDestroyed()) Attach(component);
    });
}

void Life::Attach(std::span<Component* const> components) {
    if (components.empty()) return;
    // The span holds plain pointers, and the walk keeps their targets in memory if a hook destroys
    // some of them.
    const Walk walk;
    for (Component* component : components) {
        if (!component->IsDestroyed()) Attach(*component);
    }
}

void Life::Attach(Component& component) {
    // The flag is set even where there is no hook, and before the call, so a hook that leads back
    // here does not run twice.
    if (!std::exchange(component.isAttached, true) && component.Has(Component::kAttach))
        Guard("an attach hook", [&] { component.OnAttach(); });
}

void Life::Settle(std::span<const Ref<SceneObject>> trees) {
    const Walk walk;
    // The flags of all the trees are final before the first hook runs, so no hook sees one tree
    // switched and the next one not.
    for (const Ref<SceneObject>& tree : trees) SpreadActivity(*tree, ShouldBeActive(*tree));
    walk.ForEachNoted(SettleNoted);
}

void Life::SettleNoted(Component& component) {
    // Routines stop when the object goes inactive, ahead of the disable hook. Settle by itself
    // does not stop them, so a component that is merely disabled keeps its routines.
    if (component.work && !component.node->activeInHierarchy) component.work->routines.StopAll();
    Settle(component);
}

void Life::Settle(Component& component) {
    // A function and not a value, because the creation hook may deactivate or destroy the
    // component before the second use.
    const auto isActive = [&] { return component.node && component.node->activeInHierarchy && !component.isDying; };
    // Creation waits for the object to be active but not for `enabled`: a disabled component on an
    // active object gets OnCreate and no OnEnable.
    if (isActive() && !std::exchange(component.isCreated, true) && component.Has(Component::kCreate))
        Guard("a creation hook", [&] { component.OnCreate(); });

    const bool shouldRun = isActive() && component.enabled;
    // If the creation hook led to a nested Settle, that one has already made the switch, and this
    // one stops here.
    if (std::exchange(component.isRunning, shouldRun) == shouldRun) return;
    HookList::Refile(component);
    if (shouldRun && component.Has(Component::kEnable)) {
        Guard("an enable hook", [&] { component.OnEnable(); });
    } else if (!shouldRun && component.Has(Component::kDisable)) {
        Guard("a disable hook", [&] { component.OnDisable(); });
    }
}

void Life::End(SceneObject& tree) {
    // Only the root is marked as dying for now. A part that a hook moves elsewhere is unmarked and
    // can become active again.
    if (std::exchange(tree.isDying, true)) return;
    const Ref<SceneObject> held(&tree);
    // One walk notes the components for the disable hooks and for the destroy hooks, unless the first reshape the
    // tree. Those on objects that were inactive already have nothing to settle.
    const Walk walk;
    const uint64_t shape = reshapes;
    NoteAndDeactivate(tree);
    walk.ForEachNoted(SettleNoted);
    // A disable hook may have ended an object further up, which dismantled this tree with it.
    if (!held) return;

    // Until every destroy hook has run the whole tree stays usable, and a hook may still move a part of it to safety.
    if (reshapes != shape) {
        walk.Renote();
        NoteComponents(tree);
    }
    walk.ForEachNoted([&, before = departures](Component& component) {
        // While nothing has left its parent since these hooks began, the climb in IsWithin can be
        // spared. After that, a component whose object has moved out of the tree is left alone.
        if (component.node && (departures == before || component.node->IsWithin(held))) RunDestroyHook(component);
    });
    if (!held) return;

    // Taken now, since dismantling clears the link, and told last, when the tree is gone.
    const Ref<SceneObject> parent = tree.parent;
    tree.Unlink();
    DismantleInWalk(tree);
    if (parent) parent->Notify(ObjectChange::Children);
}

void Life::End(Component& component) {
    if (component.isDying) return;
    RunDestroyHook(component);
    if (component.IsDestroyed()) return;

    const Walk walk;
    // Erasing the entry below may drop the last other handle, and Dismantle still needs the
    // component.
    Walk::Keep(&component);
    if (component.node) {
        auto& components = component.node->components;
        components.erase(std::find(components.begin(), components.end(), &component));
        // Lets an End that is under way further out see that its notes are out of date.
        ++reshapes;
    }
    Dismantle(component);
}

void Life::RunDestroyHook(Component& component) {
    if (std::exchange(component.isDying, true)) return;
    // With `isDying` set, Settle finds that the component should not run, so the disable hook
    // comes before the destroy hook.
    if (component.isRunning) Settle(component);
    // What was never active was never created, and gets no destroy hook.
    if (component.isCreated && !component.IsDestroyed() && component.Has(Component::kDestroy))
        Guard("a destroy hook", [&] { component.OnDestroy(); });
}

void Life::Dismantle(SceneObject& tree) {
    const Walk walk;
    DismantleInWalk(tree);
}

// Needs an open walk, as the remains are released only when one ends.
void Life::DismantleInWalk(SceneObject& tree) {
    tree.MarkDestroyed();
    tree.isDying = true;
    tree.activeInHierarchy = false;
    tree.isWorldStale = true;
    // The placement epoch starts at 1 and grows, so 0 never passes for a current check.
    tree.checkedAt = 0;
    tree.parent = nullptr;
    PrefetchChildren(tree);
    for (const Ref<Component>& component : tree.components) Prefetch(*component);
    for (const Ref<Component>& component : tree.components) Dismantle(*component);
    for (const Ref<SceneObject>& child : tree.children) DismantleInWalk(*child);
    // Handles are handed over, not dropped, because walks further out may have noted these
    // components.
    for (Ref<Component>& component : tree.components) Walk::Keep(std::move(component));
    for (Ref<SceneObject>& child : tree.children) Walk::Keep(std::move(child));
    tree.components.clear();
    tree.children.clear();
}

void Life::Dismantle(Component& component) {
    component.MarkDestroyed();
    component.isDying = true;
    component.node = nullptr;
    // The hook lists hold plain pointers, so the component must be off them before its memory
    // goes. Without Settle, no disable hook runs.
    if (std::exchange(component.isRunning, false)) HookList::Refile(component);
    component.work.reset();
    Guard("dropping references", [&] { component.DropReferences(); });
}

}  // namespace Platform
