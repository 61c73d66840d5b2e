#pragma once

#include <array>

#include "platform/render/mesh.h"
#include "platform/ui/mesh_builder.h"

namespace Platform {

/// A particle or a piece of a skeleton, ready to be drawn. Corners run clockwise from the bottom left.
struct Square {
    inline static const std::array<Vec2, 4> kWhole{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

    void AddTo(MeshData& mesh) const;
    /// Flattened onto the rectangle's plane, and multiplied by the graphic's colour.
    void AddTo(MeshBuilder& mesh, Color tint) const;

    std::array<Vec3, 4> corners;
    Color color;
    std::array<Vec2, 4> uv = kWhole;
};

}  // namespace Platform
