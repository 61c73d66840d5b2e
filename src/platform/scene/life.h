#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Takes objects and components through their lives, and runs the hooks on the way.
///
/// A hook may change anything, so each walk first settles the flags and notes who is concerned, and only then calls
/// out; and each call looks afresh at what its component still needs.
class Life {
public:
    static std::vector<Ref<SceneObject>>& Roots();

    /// Runs the attach hooks that are due, parents first.
    static void Attach(SceneObject& tree);
    static void Attach(Component& component);
    /// The same for components of one new tree, listed parents first.
    static void Attach(std::span<Component* const> components);

    /// Brings each tree in line with its switch and its parent.
    static void Settle(std::span<const Ref<SceneObject>> trees);
    static void Settle(Component& component);

    /// Each object and component is a block of its own, and the hooks and allocations of a walk keep the processor
    /// from reading ahead, so a walk asks early for the cache lines that it will read of those it visits next.
    static void Prefetch(const Component& component);
    static void PrefetchNode(const Component& component);
    static void PrefetchChildren(const SceneObject& object);

    /// Grows whenever an object leaves its parent.
    static constinit inline uint64_t departures = 0;
    /// Grows whenever an object gains or loses a child or a component, or its children change places.
    static constinit inline uint64_t reshapes = 0;

    static void End(SceneObject& tree);
    static void End(Component& component);
    /// The last of a destruction, which runs no hook.
    static void Dismantle(SceneObject& tree);

private:
    static bool ShouldBeActive(const SceneObject& object);
    static void SpreadActivity(SceneObject& object, bool active);
    static void NoteComponents(const SceneObject& tree);
    /// Marks a dying tree inactive, and notes all components on it, parents first.
    static void NoteAndDeactivate(SceneObject& tree);
    static void SettleNoted(Component& component);
    static void DismantleInWalk(SceneObject& tree);
    static void RunDestroyHook(Component& component);
    static void Dismantle(Component& component);
};

}  // namespace Platform
