/*
 * Builds a ribbon mesh in world space, facing the viewer, anew each time its geometry is asked
 * for. The matrices come from the current view, so the view has to be set first. One mesh is kept
 * and refilled.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/camera.h"

namespace Platform {

LineRenderer::LineRenderer() { SetSharedMaterial(Material::Builtin(BuiltinShader::kSprite)); }

void LineRenderer::SetPointCount(int count) { points.resize(std::max(count, 0), Vec3(0)); }

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? points[index] : Node()->ToWorld(points[index]);
}

Bounds LineRenderer::WorldBounds() {
    Bounds bounds{points.empty() ? Node()->Position() : WorldPoint(0), Vec3(0)};
    for (size_t i = 1; i < points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    bounds.extents += std::max(startWidth, endWidth) / 2;
    return bounds;
}

Mat4 LineRenderer::Geometry(Draw& draw, Camera* camera) {
    if (points.size() < 2) return Mat4(1);
    if (!ribbon) ribbon = Make<Mesh>();
    MeshData& data = ribbon->Edit();
    data.Clear();

    const Mat4 cameraToWorld = glm::inverse(Gpu::CurrentView().worldToCamera);
    const auto last = static_cast<uint32_t>(points.size() - 1);
    for (uint32_t i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        // Takes the direction from both neighbours, clamped at the ends: of four points, the first
        // uses 1 - 0, the second 2 - 0 and the last 3 - 2.
        const Vec3 along = WorldPoint(std::min(i + 1, last)) - WorldPoint(std::max(i, 1u) - 1);
        const bool isPerspective = camera && !camera->orthographic;
        // Under an orthographic camera all points share one viewing direction.
        const Vec3 toViewer = isPerspective ? Vec3(cameraToWorld[3]) - point : Vec3(cameraToWorld[2]);
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 across = Normalized(glm::cross(along, toViewer)) * Lerp(startWidth, endWidth, t);
        for (float side : {0.f, 1.f}) {
            data.positions.push_back(point + across * (side - 0.5f));
            data.colors.push_back(Lerp(startColor, endColor, t));
            data.uv.emplace_back(t, side);
        }
        if (i == last) break;
        // Point i owns vertices 2i and 2i + 1, so i = 1 adds 2, 3, 5 and 5, 4, 2.
        for (uint32_t corner : {0, 1, 3, 3, 2, 0}) data.submeshes[0].push_back(2 * i + corner);
    }
    draw.mesh = ribbon;
    return Mat4(1);
}

}  // namespace Platform
