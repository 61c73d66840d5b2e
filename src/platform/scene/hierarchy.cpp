/*
 * Keeps the tree of scene objects: who is whose parent, in which order siblings stand, and how
 * objects are found by path or name. A parent holds handles to its children, while roots stand in
 * the list of `Life`. Moves go through `SetParent`, which checks the new place, relinks with
 * `Unlink` and `Link`, and tells the objects concerned only once the tree is whole again.
 */
#include "platform/scene/life.h"
#include "platform/scene/scene_object.h"

namespace Platform {

namespace {

/// Siblings may share a name, so every match is tried.
Ref<SceneObject> FindAlong(const SceneObject& from, std::string_view path) {
    // For "Arm/Hand", each child called "Arm" is searched for "Hand"; if the first has none, the
    // next one gets its turn.
    const size_t slash = path.find('/');
    for (const Ref<SceneObject>& child : from.ChildrenInPlace()) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (Ref<SceneObject> found = FindAlong(*child, path.substr(slash + 1))) return found;
    }
    return {};
}

// A parent scaled to 0 hides every size below it, so 0 is given in place of a division by zero.
float Ratio(float wanted, float given) { return given == 0 ? 0 : wanted / given; }

}  // namespace

Ref<SceneObject> SceneObject::Parent() const {
    RequireAlive();
    return parent;
}

Ref<SceneObject> SceneObject::Root() const {
    RequireAlive();
    return parent ? parent->Root() : const_cast<SceneObject*>(this);
}

// An object counts as within itself, so `RequireFitParent` also refuses an object as its own
// parent. An empty handle gives false.
bool SceneObject::IsWithin(const Ref<SceneObject>& ancestor) const {
    RequireAlive();
    const SceneObject* object = this;
    while (object && ancestor != object) object = object->parent;
    return object != nullptr;
}

void SceneObject::RequireFitParent(const Ref<SceneObject>& newParent) const {
    RequireAlive();
    // Only an empty handle means a move to the root. Any other goes on to `IsWithin`, which
    // requires a living object.
    if (newParent.IsEmpty()) return;
    if (newParent->IsWithin(const_cast<SceneObject*>(this)))
        throw ArgumentError("\"{}\" cannot lie below itself", name);
    if (newParent->isTemplate != isTemplate) {
        throw ArgumentError("\"{}\" cannot lie below \"{}\": only one of them is a template", name, newParent->name);
    }
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    RequireFitParent(newParent);
    if (newParent == parent) return;
    // `Unlink` removes the handle that the old siblings' list holds, and the hooks below may
    // release others. These copies keep all three objects in being until the end.
    const Ref self(this);
    const Ref<SceneObject> from = parent;
    const Ref<SceneObject> to = newParent;

    // The local values are worked out while the old parent is still linked, as the world values
    // depend on it. An object with world scale 6 that moves below a parent with world scale 3 gets
    // local scale 2.
    if (keep == Keep::World) {
        const Vec3 scale = WorldScale();
        const Vec3 given = to ? to->WorldScale() : Vec3(1);
        const Quat rotation = to ? glm::inverse(to->Rotation()) * Rotation() : Rotation();
        localPosition = to ? to->ToLocal(Position()) : Position();
        localScale = {Ratio(scale.x, given.x), Ratio(scale.y, given.y), Ratio(scale.z, given.z)};
        areAnglesStale |= std::exchange(localRotation, rotation) != rotation;
    }
    // Asked before `Unlink`, while the old ancestors can still be reached. Only a root carries the
    // flag itself; below a parent it is cleared.
    isPersistent = !to && IsPersistent();
    Unlink();
    Link(to.Get());
    MarkWorldStale();

    if (keep == Keep::World) Notify(ObjectChange::Placement);
    // A hook may destroy the object, so `self` is tested again before each further step.
    if (self) NotifyParentChanged();
    if (self) Life::Settle({&self, 1});
    if (from) from->Notify(ObjectChange::Children);
    if (to) to->Notify(ObjectChange::Children);
}

void SceneObject::NotifyParentChanged() {
    const Ref self(this);
    Notify(ObjectChange::Parent);
    // Goes by index because a hook may add or remove children, which would invalidate an iterator.
    for (size_t index = 0; index < children.size(); ++index) children[index]->NotifyParentChanged();
}

// Null for the root of a template, which stands in no list.
std::vector<Ref<SceneObject>>* SceneObject::Siblings() const {
    return parent ? &parent->children : isTemplate ? nullptr : &Life::Roots();
}

void SceneObject::Link(SceneObject* newParent) {
    // Set first, because `Siblings` picks the list by the parent. The object joins at the end.
    parent = newParent;
    ++Life::reshapes;
    if (auto* siblings = Siblings()) siblings->emplace_back(this);
}

void SceneObject::Unlink() {
    ++Life::departures;
    ++Life::reshapes;
    // Must come before the parent is cleared, or the wrong list would be searched. The erased
    // handle may be the last one, so the caller has to hold another.
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    parent = nullptr;
}

int SceneObject::ChildCount() const {
    RequireAlive();
    return static_cast<int>(children.size());
}

Ref<SceneObject> SceneObject::Child(int index) const {
    RequireAlive();
    return At(children, index);
}

// Returns a copy, so the caller can move or destroy children while going through it.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
    RequireAlive();
    return children;
}

int SceneObject::SiblingIndex() const {
    RequireAlive();
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    const int current = SiblingIndex();
    auto* siblings = Siblings();
    if (!siblings) return;
    // An index out of range, negative ones included, means the last place.
    if (index < 0 || index >= std::ssize(*siblings)) index = static_cast<int>(siblings->size()) - 1;
    if (index == current) return;

    const Ref self(this);
    // The index is the final position, counted after the removal: moving A in A, B, C, D from 0 to
    // 2 leaves B, C, D and then gives B, C, A, D.
    siblings->erase(siblings->begin() + current);
    siblings->insert(siblings->begin() + index, self);
    ++Life::reshapes;
    if (parent) parent->Notify(ObjectChange::Children);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    RequireAlive();
    return path.empty() ? const_cast<SceneObject*>(this) : FindAlong(*this, path);
}

Ref<SceneObject> SceneObject::Get(std::string_view path) const {
    Ref<SceneObject> found = Find(path);
    if (!found) throw NullError("There is no \"{}\" below \"{}\"", path, Path());
    return found;
}

// Goes depth first, so a match deep below the first child comes before the second child itself.
// The name is compared whole, and a slash in it has no special meaning.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    RequireAlive();
    for (const Ref<SceneObject>& child : children) {
        if (child->name == descendantName) return child;
        if (Ref<SceneObject> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

}  // namespace Platform
