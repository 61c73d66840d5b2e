#pragma once

#include <array>

#include "platform/scene/scene_object.h"

namespace Platform {

/// The volume that a view and its projection take in.
class Frustum {
public:
    /// Takes in everything.
    Frustum() = default;

    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May be true for a box that lies just outside a corner.
    bool Reaches(const Bounds& bounds) const {
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            const Vec3 normal(plane);
            return glm::dot(normal, bounds.center) + plane.w + glm::dot(glm::abs(normal), bounds.extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes{};
};

/// From the world to a space in which the object, unscaled, looks along -Z.
inline Mat4 ViewFrom(const SceneObject& eye) {
    return glm::inverse(Compose(eye.Position(), eye.Rotation(), {1, 1, -1}));
}

}  // namespace Platform
