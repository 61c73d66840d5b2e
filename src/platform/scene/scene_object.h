#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/destruction.h"
#include "platform/scene/layers.h"

namespace Platform {

/// What stays as it is when an object gets another parent.
enum class Keep { World, Local };

/// A named node of the scene: a placement in space, components, and ordered children. Its parent owns it; the scene
/// owns the roots. It lives on the main thread.
///
/// A template is a tree of the same objects that is in no scene: it can be read, but its hooks never run.
///
/// Once the object is destroyed its name, id, tag and layer can still be read, it counts as inactive, and everything
/// else throws `NullError`.
class SceneObject final : public Object {
public:
    /// A new active object at its parent's origin, or a new root of the scene.
    static Ref<SceneObject> Create(std::string name = "SceneObject", const Ref<SceneObject>& parent = {});

    /// For `Create`, templates and cloning.
    class Key {
        Key() = default;
        friend class SceneObject;
        friend class Cloner;
        friend class TemplateReader;
    };
    SceneObject(Key, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from its root down to it, joined by "/".
    std::string Path() const;
    int InstanceId() const { return instanceId; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);
    bool IsTemplate() const { return isTemplate; }

    bool IsActiveSelf() const { return activeSelf && !IsDestroyed(); }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Creation, enable and disable hooks run inside this call, parents before children.
    void SetActive(bool active);

    /// A persistent root, with all below it, survives scene loads.
    bool IsPersistent() const;
    /// Applies to this object's root.
    void MakePersistent();

    /// Empty for a root.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root() const;
    /// The object becomes the last child; with an empty handle, a root.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsWithin(const Ref<SceneObject>& ancestor) const;

    int ChildCount() const;
    Ref<SceneObject> Child(int index) const;
    /// A copy, so that the loop over it may change the tree.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// The object at a path such as "panel/ok" below this one, active or not; empty when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The same, but throws when there is none.
    Ref<SceneObject> Get(std::string_view path) const;
    /// The first object of that name at any depth below this one, depth first, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;

    /// The lists themselves, for hot loops that change nothing and run no callback.
    std::span<const Ref<SceneObject>> ChildrenInPlace() const { return children; }
    std::span<const Ref<Component>> ComponentsInPlace() const { return {components.data(), components.size()}; }

    template <class T>
    Ref<T> AddComponent();
    Ref<Component> AddComponent(std::string_view className);
    /// Adds a component that was made with `Make` and configured first, so that its creation hook sees its fields.
    void Attach(const Ref<Component>& component);

    /// The first component that is a `T`; empty when there is none. `T` may also be an interface that components
    /// implement: then the handles are plain `Ref<Component>`, from `GetComponentsWith`.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetOrAddComponent();
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class Interface>
    std::vector<Ref<Component>> GetComponentsWith() const;
    Ref<Component> GetComponent(const Class& type) const;

    /// This object first, active or not, then those below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    /// Shows the components of this object and those below it to `visit` until that returns true. It changes nothing.
    template <class Visit>
    bool VisitComponents(bool includeInactive, Visit&& visit) const;

    Vec3 LocalPosition() const { return RequireAlive(), localPosition; }
    void SetLocalPosition(Vec3 value) {
        RequireAlive();
        if (localPosition == value) return;
        localPosition = value;
        // Movers set thousands of positions a frame, mostly of objects that nobody has read since: those need no call.
        if (!isWorldStale || isWatched) PlacementChanged();
    }
    Quat LocalRotation() const { return RequireAlive(), localRotation; }
    void SetLocalRotation(Quat value);
    /// In [0, 360), and exactly as they were set.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return RequireAlive(), localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return checkedAt == placementEpoch ? Vec3(localToWorld[3]) : StalePosition(); }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// The product of the scales from the root down, which is exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(Vec3 worldPoint, Vec3 up = kUp) { SetRotation(LookRotation(worldPoint - Position(), up)); }
    /// Turns it about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(LocalRotation() * FromEuler(degrees))); }

    const Mat4& LocalToWorld() const {
        if (checkedAt != placementEpoch) Refresh();
        return localToWorld;
    }
    /// An axis scaled to 0 maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 ToWorld(Vec3 localPoint) const { return MapPoint(LocalToWorld(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Where a point given in its own units lies in its parent's, or for a root in the world.
    Vec3 ToParent(Vec3 localPoint) const {
        RequireAlive();
        const Vec3 scaled = localPoint * localScale;
        if (localRotation.x != 0 || localRotation.y != 0) return glm::mat3_cast(localRotation) * scaled + localPosition;
        const auto [cosine, sine] = TurnAboutZ(localRotation);
        return Vec3(cosine * scaled.x - sine * scaled.y, sine * scaled.x + cosine * scaled.y, scaled.z) + localPosition;
    }
    /// Changes whenever `LocalToWorld` may have, so that a cache can tell that it is still good.
    uint32_t WorldVersion() const { return LocalToWorld(), worldVersion; }

protected:
    void EndLife() override;

private:
    friend class AncestorOffset;
    friend class Component;
    friend class Cloner;
    friend class Life;
    friend class TemplateReader;

    /// Null for a root that is not in the scene.
    std::vector<Ref<SceneObject>>* Siblings() const;
    void RequireFitParent(const Ref<SceneObject>& newParent) const;
    void Link(SceneObject* newParent);
    void Unlink();
    void Hold(Ref<Component> component);
    void Notify(ObjectChange change);
    void NotifyParentChanged();
    void PlacementChanged();
    void MarkWorldStale();
    void Refresh() const;
    /// Works out only the position, from the parent's matrix, and leaves its own matrix as it is.
    Vec3 StalePosition() const;
    void UpdateWorld() const;

    /// Counts the changes of any placement, local or of a parent, in all trees, and the objects made. An object whose
    /// `checkedAt` equals it has a matrix that is still good, so that reading an unchanged scene walks nothing.
    static uint64_t placementEpoch;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate = false;
    bool isPersistent = false;
    bool isDying = false;
    bool isWatched = false;  ///< A component wants `OnObjectChanged`.
    /// Its own placement or its parent changed since `localToWorld` was worked out. A change above it shows instead
    /// as a parent's `worldVersion` other than `parentVersion`, so that a move marks only the object that moved.
    mutable bool isWorldStale = true;
    mutable bool areAnglesStale = false;

    // Together, so that moving an object and reading its matrix touch as few cache lines as they can.
    mutable uint32_t worldVersion = 0;
    mutable uint32_t parentVersion = 0;  ///< The parent's `worldVersion` that `localToWorld` was worked out from.
    mutable uint64_t checkedAt = 0;      ///< The `placementEpoch` at which `localToWorld` was last found good.
    /// The `placementEpoch` of its first change since `localToWorld` was last worked out, or of its making.
    uint64_t movedAt;
    SceneObject* parent = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Vec3 localAngles;
    mutable Mat4 localToWorld;

    int layer = Layers::kDefault;
    int instanceId;
    std::vector<Ref<SceneObject>> children;
    boost::container::small_vector<Ref<Component>, 3> components;
    mutable SceneObject* twin = nullptr;  ///< Its copy, while it is being cloned; stale once `twinCopy` is past.
    mutable uint64_t twinCopy = 0;        ///< The number of the copy that set `twin`.

    std::string name;
    std::string tag;
};

/// A copy of a template or of a living object, named with "(Clone)" appended. Authored fields are copied, and those
/// that refer into the tree refer into the copy. Its hooks run inside this call if it ends up active.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {},
                             Keep keep = Keep::Local);

/// Copies the component's object, and gives the component's own copy.
Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<SceneObject>& parent, Keep keep);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = {}, Keep keep = Keep::Local) {
    return InstantiateComponent(original, parent, keep).template As<T>();
}

}  // namespace Platform

#include "platform/scene/component_search.h"
