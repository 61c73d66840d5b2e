#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// Keeps where an object lies in the frame of one of its ancestors from one read to the next. It is worked out again
/// only when something from the object up to the ancestor, the ancestor left out, has moved, turned, been scaled or
/// got another parent since. So a mover that tests points of its own subtree every frame, as a fish tests its outline,
/// pays for its own matrix and not for those of the objects in between. A position read through it can differ from
/// `SceneObject::Position` in the last bits, as the products are taken in another order. Main thread.
class AncestorOffset {
public:
    /// Where `object` is in the world.
    Vec3 WorldPosition(const SceneObject& object, const SceneObject& ancestor) {
        if (!IsCurrent(object, ancestor) && !Renew(object, ancestor)) return object.Position();
        // A mover's own matrix is left to those that read it, as the mover changes it more often than not.
        const Vec3 inParent = ancestor.ToParent(offset);
        return ancestor.parent ? MapPoint(ancestor.parent->LocalToWorld(), inParent) : inParent;
    }

private:
    bool IsCurrent(const SceneObject& object, const SceneObject& ancestor) const {
        if (&object != madeFor || &ancestor != madeIn) return false;
        for (const SceneObject* link = &object; link != &ancestor; link = link->parent) {
            if (!link || link->movedAt > madeAt) return false;
        }
        return true;
    }
    bool Renew(const SceneObject& object, const SceneObject& ancestor);

    const SceneObject* madeFor = nullptr;
    const SceneObject* madeIn = nullptr;
    uint64_t madeAt = 0;  ///< The placement epoch of the offset. Every object was made, and so moved, after 0.
    Vec3 offset{0};
};

}  // namespace Platform
