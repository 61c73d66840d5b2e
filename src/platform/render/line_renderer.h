#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace Platform {

/// Draws a ribbon through points, turned to face the camera. Its texture is stretched once along it.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    int PointCount() const { return static_cast<int>(points.size()); }
    void SetPointCount(int count);
    Vec3 GetPoint(int index) const { return At(points, index); }
    void SetPoint(int index, Vec3 point) { At(points, index) = point; }

    Bounds WorldBounds() override;

    std::vector<Vec3> points;
    bool useWorldSpace = true;  ///< Otherwise the points are in the object's space. Widths are in world units.
    float startWidth = 1;
    float endWidth = 1;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

protected:
    Mat4 Geometry(Draw& draw, Camera* camera) override;

private:
    Vec3 WorldPoint(size_t index) const;

    Ref<Mesh> ribbon;
};

}  // namespace Platform
