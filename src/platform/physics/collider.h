#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

/// A box in space that notices, in each fixed step, when another begins to overlap it. It pushes nothing. A turned
/// box counts as the upright one around it.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;
    Vec3 size{1};

    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

struct Collision {
    Ref<Collider> collider;  ///< The other side.
    Ref<SceneObject> node;   ///< The other side's object.
};

/// For components on the object of either collider.
class ContactHandler {
public:
    virtual void OnContactBegin(const Collision& /*collision*/) {}
    virtual void OnTriggerBegin(const Ref<Collider>& /*other*/) {}

protected:
    ~ContactHandler() = default;
};

}  // namespace Platform
