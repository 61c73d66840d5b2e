#pragma once

#include <vector>

#include "platform/ui/mesh_modifier.h"

namespace Platform {

/// Draws a copy of the graphic in one colour behind it. The copy fades with the graphic.
class Shadow : public MeshModifier {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    Vec2 Distance() const { return distance; }
    void SetDistance(Vec2 value) { Change(distance, value); }

    void ModifyMesh(MeshBuilder& mesh) override;

protected:
    /// Where the copies go.
    virtual std::vector<Vec2> Offsets() const { return {distance}; }

private:
    friend void DescribeGraphics();

    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
};

/// A shadow on every side.
class Outline : public Shadow {
protected:
    std::vector<Vec2> Offsets() const override;
};

}  // namespace Platform
