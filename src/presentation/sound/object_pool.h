#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace EventSound {

/// A component that an `ObjectPool` can hold.
struct IRecycleable {
    virtual ~IRecycleable() = default;
    virtual void OnRecycle() = 0;
    virtual void OnReuse() = 0;
};

/// Clones of an object that has a `T`, kept for reuse. They hang under a persistent object, named `T::kFullName` and
/// "_poolParent", which outlives the pool: the fishing game's tear-down destroys it by that name.
template <std::derived_from<IRecycleable> T>
class ObjectPool {
public:
    using Item = Platform::Ref<T>;
    using Node = Platform::Ref<Platform::SceneObject>;

    ObjectPool(int size, Node original)
        : size(size),
          moudle(std::move(original)),
          parent(Platform::SceneObject::Create(std::string(T::kFullName) + "_poolParent")) {
        parent->MakePersistent();
        for (int made = 0; made < size; ++made) {
            const Item item = Clone();
            if (!item) break;
            item->OnRecycle();
            container.push_back(item);
        }
    }

    /// The one that has been idle longest, or else a new clone.
    Item Reuse() {
        if (container.empty()) {
            if (!moudle) {
                moudle = Platform::SceneObject::Create();
                moudle->AddComponent<T>();
            }
            container.push_back(Clone());
        }
        const Item item = container.front();
        container.pop_front();
        item->OnReuse();
        currentUsing.push_back(item);
        return item;
    }

    /// An object that is idle already stays where it is in the queue.
    void Recycle(const Node& object) {
        const Item item = object->GetComponent<T>();
        item->OnRecycle();
        std::erase(currentUsing, item);
        if (std::ranges::find(container, item) == container.end()) container.push_back(item);
    }

    /// False once the parent, and so every clone, is destroyed.
    bool IsAlive() const { return static_cast<bool>(parent); }

    const int size;                  ///< How many clones it began with.
    std::vector<Item> currentUsing;  ///< In the order they were handed out.

private:
    Item Clone() const { return Platform::Instantiate(moudle, parent)->template GetComponent<T>(); }

    std::deque<Item> container;
    Node moudle;  ///< What is cloned.
    Node parent;
};

}  // namespace EventSound
