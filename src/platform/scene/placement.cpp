#include "platform/scene/scene_object.h"

namespace Platform {

namespace {

Vec3 Reciprocal(Vec3 scale) {
    const auto invert = [](float factor) { return std::abs(factor) < 1e-9f ? 0 : 1 / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 value) {
    RequireAlive();
    if (std::exchange(localPosition, value) != value) PlacementChanged();
}

void SceneObject::SetLocalRotation(Quat value) {
    RequireAlive();
    if (std::exchange(localRotation, value) == value) return;
    areAnglesStale = true;
    PlacementChanged();
}

Vec3 SceneObject::LocalEulerAngles() const {
    RequireAlive();
    if (std::exchange(areAnglesStale, false)) localAngles = ToEuler(localRotation);
    return localAngles;
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    RequireAlive();
    const Vec3 angles(Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360));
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
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::EulerAngles() const {
    return parent && parent->Rotation() != Quat() ? ToEuler(Rotation()) : LocalEulerAngles();
}

void SceneObject::SetEulerAngles(Vec3 degrees) {
    if (parent && parent->Rotation() != Quat()) {
        SetRotation(FromEuler(degrees));
    } else {
        SetLocalEulerAngles(degrees);
    }
}

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : LocalScale(); }

Mat4 SceneObject::WorldToLocal() const {
    const Mat4 undo = Compose({}, {}, Reciprocal(LocalScale())) *
                      Compose(glm::conjugate(localRotation) * -localPosition, glm::conjugate(localRotation), Vec3(1));
    return parent ? undo * parent->WorldToLocal() : undo;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 offset = (parent ? parent->ToLocal(worldPoint) : worldPoint) - LocalPosition();
    return (localRotation == Quat() ? offset : glm::conjugate(localRotation) * offset) * Reciprocal(localScale);
}

void SceneObject::PlacementChanged() {
    MarkWorldStale();
    if (isWatched) Notify(ObjectChange::Placement);
}

void SceneObject::MarkWorldStale() {
    if (std::exchange(isWorldStale, true)) return;
    for (const Ref<SceneObject>& child : children) child.Get()->MarkWorldStale();
}

void SceneObject::UpdateWorld() const {
    RequireAlive();
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    isWorldStale = false;
    ++worldVersion;
}

}  // namespace Platform
