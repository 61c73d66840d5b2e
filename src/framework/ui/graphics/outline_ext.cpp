/*
 * Widens a graphic's triangles to make room for an outline and adds a shifted copy for a shadow,
 * leaving the drawing of both to a shader. The start routine waits for a canvas, provides a
 * material, opens the extra vertex channels and then calls Refresh, which copies the fields into
 * the material and asks for a rebuild. ModifyMesh reads the fields directly.
 */
#include "framework/ui/graphics/outline_ext.h"

#include "platform/core/log.h"
#include "platform/ui/canvas.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr int kFramesToWaitForCanvas = 10;
constexpr float kShadowMark = -1;

/// One side of a triangle.
struct Edge {
    Edge(const UiVertex& from, const UiVertex& to) : along(to.position - from.position), uv(to.uv - from.uv) {}

    float Levelness() const { return std::abs(Normalized(along).x); }

    /// How the texture coordinates change for one unit towards the positive end of the axis.
    Vec2 UvPerUnit(Axis axis) const {
        // The sign makes the result independent of the edge's direction: 100 units to the left
        // with u falling by 1 gives -0.01 times -1, or 0.01 per unit to the right. An edge without
        // length gives zero, which avoids a division by zero.
        const float length = glm::length(along);
        return length > 0 ? uv / length * (along[axis] > 0 ? 1.f : -1.f) : Vec2(0);
    }

    Vec2 along, uv;
};

void Grow(std::span<UiVertex> triangle, float width) {
    const UiVertex a = triangle[0], b = triangle[1], c = triangle[2];
    // Only a-b and b-c are measured, so the level and the upright side should meet at b, as in a
    // rectangle cut along its diagonal.
    Edge level(a, b), upright(b, c);
    if (level.Levelness() <= upright.Levelness()) std::swap(level, upright);

    const auto least = [](Vec2 p, Vec2 q, Vec2 r) { return glm::min(p, glm::min(q, r)); };
    const auto most = [](Vec2 p, Vec2 q, Vec2 r) { return glm::max(p, glm::max(q, r)); };
    const Vec2 middle = (least(a.position, b.position, c.position) + most(a.position, b.position, c.position)) / 2.f;
    const Vec4 picture(least(a.uv, b.uv, c.uv), most(a.uv, b.uv, c.uv));

    for (UiVertex& vertex : triangle) {
        // Vertices move away from the middle of the bounding box. At width 2, on a picture from 0
        // to 100 with u from 0 to 1, the left side goes to -2 with u at -0.02, and the right side
        // to 102 with u at 1.02.
        const Vec2 shift(vertex.position.x > middle.x ? width : -width, vertex.position.y > middle.y ? width : -width);
        vertex.position += Vec3(shift, 0);
        vertex.uv += level.UvPerUnit(kHorizontal) * shift.x + upright.UvPerUnit(kVertical) * shift.y;
        vertex.uv1 = picture;
        vertex.uv2.x = 0;
    }
}

}  // namespace

Routine OutlineExt::SetUpOnceInCanvas() {
    co_await NextFrame();
    const Ref<Graphic> graphic = GetGraphic();
    if (!graphic) co_return Log::Error("OutlineExt: graphic component is null");
    for (int frame = 0; frame < kFramesToWaitForCanvas && !graphic->GetCanvas(); ++frame) co_await NextFrame();
    if (!graphic->GetCanvas()) co_return Log::Error("OutlineExt: canvas is still null after waiting");

    if (!graphic->CustomMaterial() && ShaderExt) graphic->SetMaterial(Make<Material>(ShaderExt));
    // This precedes the rebuild that Refresh asks for, because the mesh carries the picture's
    // rectangle in uv1 and the shadow mark in uv2.
    EnableAdditionalShaderChannels(ShaderChannel::kUv1 | ShaderChannel::kUv2);
    Refresh();
}

void OutlineExt::EnableAdditionalShaderChannels(int32_t channels) {
    const Ref<Graphic> graphic = GetGraphic();
    const Ref<Canvas> canvas = graphic ? graphic->GetCanvas() : nullptr;
    if (!canvas) return Log::Warning("OutlineExt: graphic or canvas is null, cannot enable additional shader channels");
    if (channels & ~canvas->ShaderChannels()) canvas->SetShaderChannels(canvas->ShaderChannels() | channels);
}

void OutlineExt::Refresh() {
    const Ref<Graphic> graphic = GetGraphic();
    const Ref<Material> material = graphic ? graphic->CustomMaterial() : nullptr;
    if (!material) return Log::Warning("OutlineExt: graphic or material is null, cannot refresh");
    material->SetColor("_OutlineColor", OutlineColor);
    material->SetInt("_OutlineWidth", OutlineWidth);
    material->SetInt("_Sharpening", OutlineSharpening);
    material->SetInt("_Shadow", Shadow);
    material->SetVector("_ShadowOffset", {ShadowOffset, 0, 0});
    material->SetColor("_ShadowColor", ShadowColor);
    graphic->SetVerticesDirty();
}

void OutlineExt::ModifyMesh(MeshBuilder& mesh) {
    if (!Shadow && OutlineWidth <= 0) return;
    std::vector<UiVertex> front = mesh.TriangleList();
    // Copied before Grow runs, so the shadow keeps the triangles at their unwidened size.
    std::vector<UiVertex> all = Shadow ? front : std::vector<UiVertex>();
    for (UiVertex& vertex : all) {
        vertex.position += Vec3(ShadowOffset, 0);
        vertex.uv2.x = kShadowMark;
    }
    for (size_t first = 0; OutlineWidth > 0 && first < front.size(); first += 3) {
        Grow(std::span(front).subspan(first, 3), static_cast<float>(OutlineWidth));
    }
    // The front goes last so that it is drawn over the shadow.
    all.insert(all.end(), front.begin(), front.end());
    mesh.SetTriangleList(std::move(all));
}

}  // namespace VelKit
