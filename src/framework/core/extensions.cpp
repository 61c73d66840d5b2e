/*
 * Cuts the last character off a text and finds descendants by name.
 */
#include "framework/core/extensions.h"

#include "platform/core/text.h"

namespace VelKit {

using namespace Platform;

std::string StringExtension::RemoveLastChar(std::string_view str) {
    return str.empty() ? "" : Substring(str, 0, Length(str) - 1);
}

Ref<SceneObject> TransformExtension::BFSearch(const Ref<SceneObject>& root, std::string_view childName) {
    if (!root) return {};
    // The vector is the queue: it grows at the end while `next` walks it, so nearer levels come
    // first. The root's own name is not compared.
    std::vector<const SceneObject*> queue = {root.Get()};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const Ref<SceneObject>& child : queue[next]->ChildrenInPlace()) {
            if (child->Name() == childName) return child;
            queue.push_back(child.Get());
        }
    }
    return {};
}

}  // namespace VelKit
