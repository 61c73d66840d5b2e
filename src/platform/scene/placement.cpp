/*
 * Converts placement between local and world space and caches each object's world matrix. A setter
 * marks only its own object stale and raises a global epoch; it does not visit the children.
 * Refresh does the rest on demand: it climbs to the parents, compares version numbers and rebuilds
 * only what is out of date. An object already checked in the current epoch ends the climb.
 */
#include "platform/scene/scene_object.h"

namespace Platform {

namespace {

// A factor near 0 has no usable inverse and gives 0, which avoids infinities: (2, 0, 4) becomes
// (0.5, 0, 0.25).
Vec3 Reciprocal(Vec3 scale) {
    const auto invert = [](float factor) { return std::abs(factor) < 1e-9f ? 0 : 1 / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

/// The product of a matrix with a direction, in the order that `SceneObject::UpdateWorld` keeps for every object.
Vec4 Along(const Mat4& outer, Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; }

}  // namespace

uint64_t SceneObject::placementEpoch = 1;

void SceneObject::SetLocalRotation(Quat value) {
    RequireAlive();
    if (std::exchange(localRotation, value) == value) return;
    areAnglesStale = true;
    PlacementChanged();
}

Vec3 SceneObject::LocalEulerAngles() const {
    RequireAlive();
    // Converted only when asked for. Angles that were set as angles come back as they were stored,
    // though other triples may describe the same rotation.
    if (std::exchange(areAnglesStale, false)) localAngles = ToEuler(localRotation);
    return localAngles;
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    RequireAlive();
    // Most angles are in range already, and a mover sets them every frame.
    const auto wrap = [](float angle) { return angle >= 0 && angle < 360 ? angle : Wrap(angle, 360); };
    const Vec3 angles(wrap(degrees.x), wrap(degrees.y), wrap(degrees.z));
    // Equal angles prove nothing while they are stale, because the rotation has been set directly
    // since.
    if (angles == localAngles && !areAnglesStale) return;
    localAngles = angles;
    localRotation = FromEuler(degrees);
    areAnglesStale = false;
    PlacementChanged();
}

void SceneObject::SetLocalScale(Vec3 value) {
    RequireAlive();
    if (std::exchange(localScale, value) != value) PlacementChanged();
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : LocalRotation(); }

void SceneObject::SetRotation(Quat value) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left:
    // for 90 degrees about z under a parent at 30, the local turn is 60.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::EulerAngles() const {
    // Under an unturned parent, local and world angles are the same, and the stored ones need no
    // conversion.
    return parent && parent->Rotation() != Quat() ? ToEuler(Rotation()) : LocalEulerAngles();
}

void SceneObject::SetEulerAngles(Vec3 degrees) {
    if (parent && parent->Rotation() != Quat()) {
        SetRotation(FromEuler(degrees));
    } else {
        SetLocalEulerAngles(degrees);
    }
}

// Multiplies axis by axis and leaves rotation out: a child turned by 90 degrees under a scale of
// (2, 1, 1) still reports 2 on x.
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : LocalScale(); }

Mat4 SceneObject::WorldToLocal() const {
    // Undoes the steps in reverse order: position and rotation in the right-hand factor, then
    // scale. The conjugate is the inverse only for a unit quaternion.
    const Mat4 undo = Compose({}, {}, Reciprocal(LocalScale())) *
                      Compose(glm::conjugate(localRotation) * -localPosition, glm::conjugate(localRotation), Vec3(1));
    return parent ? undo * parent->WorldToLocal() : undo;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // The parents' placements are undone first. For a root at x = 10 with scale 2, world x = 14
    // gives (14 - 10) * 0.5 = 2.
    const Vec3 offset = (parent ? parent->ToLocal(worldPoint) : worldPoint) - LocalPosition();
    return (localRotation == Quat() ? offset : glm::conjugate(localRotation) * offset) * Reciprocal(localScale);
}

void SceneObject::PlacementChanged() {
    MarkWorldStale();
    if (isWatched) Notify(ObjectChange::Placement);
}

void SceneObject::MarkWorldStale() {
    // An object that is stale already has not been found good since, and neither has anything below it.
    if (std::exchange(isWorldStale, true)) return;
    // Every earlier check is now out of date, so each object is checked again when next read.
    movedAt = ++placementEpoch;
}

void SceneObject::Refresh() const {
    RequireAlive();
    if (parent) {
        if (parent->checkedAt != placementEpoch) parent->Refresh();
        // If the parent was rebuilt and went from version 3 to 4, a child that recorded 3 is
        // rebuilt too, and its own new version passes the change further down.
        isWorldStale |= parent->worldVersion != parentVersion;
    }
    if (isWorldStale) UpdateWorld();
    checkedAt = placementEpoch;
}

Vec3 SceneObject::StalePosition() const {
    RequireAlive();
    if (!parent) return localPosition;
    // This comes before the version test, since bringing the parent up to date may raise its
    // version.
    const Mat4& outer = parent->LocalToWorld();
    if (!isWorldStale && parent->worldVersion == parentVersion) return Vec3(localToWorld[3]);
    // Works out the position column alone, with the same expression as UpdateWorld. The object
    // stays stale, so a later read of the matrix still rebuilds it.
    return Vec3(Along(outer, localPosition) + outer[3]);
}

void SceneObject::UpdateWorld() const {
    if (parent) {
        // The product with `Compose`, without the terms that are always 0. Most objects are not turned, either. The
        // parent's matrix is good, as only `Refresh` calls this.
        const Mat4 outer = parent->localToWorld;
        if (localRotation == Quat()) {
            for (int axis = 0; axis < 3; ++axis) localToWorld[axis] = outer[axis] * localScale[axis];
        } else if (localRotation.x == 0 && localRotation.y == 0) {
            // With x and y at 0 the turn is about z only, and the z axis is merely scaled. At 90
            // degrees, the x axis falls on the parent's y and the y axis on its negative x.
            const auto [cosine, sine] = TurnAboutZ(localRotation);
            localToWorld[0] = outer[0] * (cosine * localScale.x) + outer[1] * (sine * localScale.x);
            localToWorld[1] = outer[0] * (-sine * localScale.y) + outer[1] * (cosine * localScale.y);
            localToWorld[2] = outer[2] * localScale.z;
        } else {
            const glm::mat3 axes = glm::mat3_cast(localRotation);
            for (int axis = 0; axis < 3; ++axis) localToWorld[axis] = Along(outer, axes[axis] * localScale[axis]);
        }
        localToWorld[3] = Along(outer, localPosition) + outer[3];
        parentVersion = parent->worldVersion;
    } else {
        localToWorld = Compose(localPosition, localRotation, localScale);
    }
    isWorldStale = false;
    ++worldVersion;
}

}  // namespace Platform
