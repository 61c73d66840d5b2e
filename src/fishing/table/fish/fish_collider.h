#pragma once

#include <limits>

#include "fishing/vocabulary.h"
#include "platform/render/camera.h"

namespace Fish {

/// A shape on a fish's artwork that can be hit. It follows its object, but keeps the size that it had when created.
class FishCollider : public Component {
public:
    virtual bool CheckCollision(Vec3 /*ptWorld*/) const { return false; }
    /// Whether a beam from A to B crosses it.
    virtual bool CheckCollision(Vec2 /*ptA*/, Vec2 /*ptB*/, float /*width*/) const { return false; }
    /// No point further from its object than this, squared, is a hit.
    virtual float SqrReach() const { return std::numeric_limits<float>::infinity(); }

    void OnAttach() override;

    Ref<SceneObject> cachedTrans;  ///< Its own object unless the template names another.
};

class FishColliderBox final : public FishCollider {
public:
    bool CheckCollision(Vec3 ptWorld) const override;
    bool CheckCollision(Vec2 ptA, Vec2 ptB, float width) const override;
    float SqrReach() const override { return sqrDistMax; }

    void OnCreate() override;

    Vec3 size{0};  ///< In local units.

    float sx = 0, sy = 0, sz = 0;  ///< Half the size, in world units.
    float sqrDistMax = 0;          ///< Beyond this nothing is a hit.
    float sqrDistMaxXY = 0;
    float sqrDistMin = 0;  ///< Within this everything is.
};

class FishColliderCircle final : public FishCollider {
public:
    /// A perspective circle is tested where its camera shows it, and as a flat one while either camera is missing.
    bool CheckCollision(Vec3 ptWorld) const override;
    /// The width plays no part. For a perspective circle the beam is in viewport units from -1 to 1.
    bool CheckCollision(Vec2 ptA, Vec2 ptB, float width) const override;
    float SqrReach() const override { return perspective ? FishCollider::SqrReach() : sqrRadius; }

    void OnCreate() override;

    float radius = 0;  ///< In local units.
    bool perspective = false;

    float scaledRadius = 0;
    float sqrRadius = 0;
    Ref<Platform::Camera> mainCamera;
    Ref<Platform::Camera> perspectiveCamera;  ///< The first on the layer "Perspective".

private:
    bool CoversOnScreen(Vec2 ptWorld) const;
};

}  // namespace Fish
