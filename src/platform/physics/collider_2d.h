#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

/// A flat shape in the world's x-y plane, in pixels. It moves with the `Body2D` on its own object, and is static
/// without one. Its fields are read when it is enabled, and again when a static one is moved.
class Collider2D : public Component {
public:
    enum class Form { Circle, Area, Line };

    /// In the object's own space.
    struct Outline {
        Form form;
        std::vector<Vec2> points;  ///< A circle's centre, an area's corners or a line's points.
        float radius = 0;
    };

    bool isTrigger = false;  ///< It reports what enters it, and stops nothing.
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;

    /// A line contains no point.
    bool Contains(Vec2 worldPoint) const;

    virtual Outline GetOutline() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

struct CircleCollider2D : Collider2D {
    float radius = 0.5f;

    Outline GetOutline() const override { return {Form::Circle, {offset}, radius}; }
};

struct BoxCollider2D : Collider2D {
    Vec2 size{1};

    Outline GetOutline() const override;
};

/// An open line, solid from both sides.
struct EdgeCollider2D : Collider2D {
    std::vector<Vec2> points;

    Outline GetOutline() const override;
};

/// Convex or not, but its sides must not cross.
struct PolygonCollider2D : Collider2D {
    std::vector<Vec2> points;

    Outline GetOutline() const override;
};

/// A contact, as one of its two sides sees it.
struct Collision2D {
    Ref<Collider2D> collider;  ///< The other side.
    Ref<SceneObject> node;     ///< The other side's object.
    Vec2 point;
    Vec2 normal;  ///< Away from the other side.
};

/// For components on the object of either collider. They are told after the physics step, so they may change anything.
class ContactHandler2D {
public:
    virtual void OnContactBegin2D(const Collision2D& /*collision*/) {}
    virtual void OnContactEnd2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerBegin2D(const Ref<Collider2D>& /*other*/) {}

protected:
    ~ContactHandler2D() = default;
};

}  // namespace Platform
