/*
 * Keeps one mesh and a list of draws for a sorted canvas, and rebuilds them only when the draw
 * list or the sum of revisions differs. Update brings the list up to date, refreshes the visible
 * graphics in it, and then compares the sum. Rebuild settles the canvas space and the clips before
 * it adds graphics from back to front, since Add reads both. Add appends vertices to the shared
 * mesh and puts the indices in the submesh of the draw that LayerFor picks. A draw, its layer and
 * its submesh share one index, by which Submit finds the stencil values.
 */
#include "platform/ui/canvas_batch.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/lasting.h"
#include "platform/ui/canvas.h"

namespace Platform {
namespace {

using Role = StencilUse::Role;

/// What a graphic that leaves the plane of its canvas may cover, depending on the viewer.
constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};
// In canvas units along z: a point at 0.5 still counts as flat, one at 1.5 does not.
constexpr float kPlaneTolerance = 1;

// Rectangles that do not meet give a size of zero, not a negative one, because the far corner is
// held at or beyond the near one. Spans 0 to 10 and 20 to 30 give 20 to 20, which Add then drops.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Needs at least one point, as the first seeds both corners.
Rect AreaOf(std::span<const Vec3> points) {
    Vec3 min = points.front();
    Vec3 max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Unless a clip cuts it down, kEverywhere overlaps whatever is drawn before or after, so a
    // tilted graphic can join only the newest draw.
    return min.z < -kPlaneTolerance || max.z > kPlaneTolerance ? kEverywhere : Rect::FromCorners(min, max);
}

/// A mask covers only where its picture has ink.
Ref<Material> MaterialFor(const Graphic& graphic, Role role) {
    // The copy is made once and shared, so mask graphics without a material of their own compare
    // equal in LayerFor and can still share a draw.
    if (role == Role::Test || graphic.CustomMaterial()) return graphic.GetMaterial();
    static Lasting<Ref<Material>> cutOut([] {
        Ref<Material> material = Material::Builtin(BuiltinShader::kUi)->Copy();
        material->EnableKeyword("ALPHA_CLIP");
        return material;
    }());
    return *cutOut;
}

/// Values for the draw alone, so that a graphic's material is never copied and its later changes show.
const PropertyBlock* PropertiesFor(StencilUse use) {
    if (use == StencilUse{}) return nullptr;
    static const PropertyId kReference("_Stencil"), kComparison("_StencilComp"), kOperation("_StencilOp"),
        kColorMask("_ColorMask");
    // One block serves every call, so the result holds these values only until the next call.
    static Lasting<PropertyBlock> block;
    // A push at depth 0 passes where the count is 0 and raises it to 1. The content tests for 1,
    // and the pop, also at depth 1, brings the count back to 0.
    const StencilOperation operation = use.role == Role::Test  ? StencilOperation::Keep
                                       : use.role == Role::Pop ? StencilOperation::Decrement
                                                               : StencilOperation::Increment;
    const bool isShown = use.role == Role::Test || use.role == Role::PushShown;
    block->SetInt(kReference, use.depth);
    block->SetInt(kComparison, static_cast<int>(Comparison::Equal));
    block->SetInt(kOperation, static_cast<int>(operation));
    block->SetInt(kColorMask, isShown ? ColorMask::kAll : ColorMask::kNone);
    return &*block;
}

}  // namespace

// The bounds are a cheap first test. The single areas decide, because the bounds also span gaps
// where the layer draws nothing.
bool CanvasBatch::Layer::IsUnder(const Rect& area) const {
    return bounds.Overlaps(area) && std::ranges::any_of(areas, [&](const Rect& own) { return own.Overlaps(area); });
}

void CanvasBatch::Update(const Canvas& canvas) {
    const Ref<Canvas> root = canvas.Root();
    const bool isListNew = RefreshList(canvas);
    uint64_t now = RefreshMeshes(root->ScaleFactor());
    if (!root || !canvas.IsActiveAndEnabled()) return;
    now += root->Node()->WorldVersion();
    // A new list forces a rebuild even if the sums happen to agree. The exchange stands first so
    // that the stamp is stored in either case.
    if (std::exchange(stamp, now) != now || isListNew) Rebuild(canvas);
}

// Collects into the spare list and swaps only on a difference, so a change elsewhere in the UI
// costs this canvas no rebuild and both lists keep their memory.
bool CanvasBatch::RefreshList(const Canvas& canvas) {
    if (std::exchange(listRevision, DrawList::Revision()) == DrawList::Revision()) return false;
    fresh.Collect(canvas);
    const bool differs = fresh != list;
    if (differs) std::swap(fresh, list);
    fresh.Clear();
    return differs;
}

uint64_t CanvasBatch::RefreshMeshes(float scale) {
    const int textures = Graphic::TextureRevision();
    uint64_t sum = 0;
    for (const DrawList::Entry& entry : list.entries) {
        // Rebuild skips these as well, so their changes need not count. If the alpha rises later,
        // the list itself differs.
        if (entry.alpha <= 0) continue;
        if (entry.graphic) entry.graphic->Refresh(scale, textures);
        if (entry.graphic) sum += uint64_t{entry.graphic->revision} + entry.graphic->Node()->WorldVersion();
    }
    for (const DrawList::MaskEntry& mask : list.masks) {
        if (mask.rect) sum += uint64_t{mask.rect->Revision()} + mask.rect->Node()->WorldVersion();
    }
    return sum;
}

void CanvasBatch::Rebuild(const Canvas& canvas) {
    const Ref<Canvas> root = canvas.Root();
    const Ref<SceneObject> space = root->Node();
    // Shifts the mesh space so that this canvas lies at z 0, which AreaOf expects. For a canvas at
    // z 5 under the root, fromWorld takes 5 away and toWorld adds it back; the two must stay
    // inverse.
    const Vec3 depth(0, 0, space->ToLocal(canvas.Node()->Position()).z);
    toWorld = glm::translate(space->LocalToWorld(), depth);
    fromWorld = glm::translate(Mat4(1), -depth) * space->WorldToLocal();
    pixelGrid.reset();
    if (root->Mode() != CanvasMode::World) pixelGrid = {root->GetRectTransform()->GetRect().Min(), root->ScaleFactor()};
    FindClips();

    MeshData& data = mesh->Edit();
    data.Clear();
    draws.clear();
    for (const DrawList::Entry& entry : list.entries) {
        if (entry.graphic && entry.alpha > 0) Add(entry, data);
    }
}

void CanvasBatch::FindClips() {
    clips.clear();
    for (const DrawList::MaskEntry& mask : list.masks) {
        // Outer masks come first in the list, so the clip at this index is already known. No value
        // means no limit, whereas an empty rectangle hides everything. A stencil mask hands the
        // outer clip on unchanged.
        std::optional<Rect> clip = mask.outer == DrawList::kNoMask ? std::nullopt : clips[mask.outer];
        if (mask.rect && !mask.usesStencil) {
            const Rect own = mask.rect->BoundsUnder(fromWorld);
            clip = clip ? Intersection(*clip, own) : own;
        }
        clips.push_back(clip);
    }
}

Mat4 CanvasBatch::PlacementOf(const Graphic& graphic) const {
    Mat4 placement = fromWorld * graphic.Node()->LocalToWorld();
    if (pixelGrid && graphic.SnapsToPixels()) {
        const Vec2 corner = *pixelGrid;
        // Moves only the origin, so the graphic shifts without changing size. With the corner at 0
        // and 2 pixels to a unit, 10.3 becomes round(20.6) / 2 = 10.5.
        const Vec2 origin = corner + glm::round((Vec2(placement[3]) - corner) * pixelGrid->z) / pixelGrid->z;
        placement[3] = {origin, placement[3].z, 1};
    }
    return placement;
}

void CanvasBatch::Add(const DrawList::Entry& entry, MeshData& data) {
    const Graphic& graphic = *entry.graphic;
    const MeshBuilder& source = graphic.built;
    const Color tint = graphic.Tint() * Color::White().WithAlpha(entry.alpha);
    const auto isClear = [&](const UiVertex& vertex) { return vertex.color.a * tint.a <= 0; };
    // A custom material may show something even where the vertices are clear, so only graphics
    // without one are dropped for it.
    if (source.Indices().empty() || (!graphic.CustomMaterial() && std::ranges::all_of(source.Vertices(), isClear))) {
        return;
    }

    const size_t first = data.positions.size();
    const Mat4 placement = PlacementOf(graphic);
    for (const UiVertex& vertex : source.Vertices()) data.positions.push_back(MapPoint(placement, vertex.position));
    Rect area = AreaOf(std::span(data.positions).subspan(first));
    const std::optional<Rect> clip = entry.mask == DrawList::kNoMask ? std::nullopt : clips[entry.mask];
    if (clip) area = Intersection(area, *clip);
    // Takes back the positions just added. This must happen before colors and coordinates follow,
    // or the vertex arrays would fall out of step.
    if (area.width <= 0 || area.height <= 0) return data.positions.resize(first);

    for (const UiVertex& vertex : source.Vertices()) {
        data.colors.push_back(vertex.color * tint);
        data.uv.push_back(vertex.uv);
        // The extra channels depend on the whole list and not on this graphic, so each is either
        // unused or as long as the positions.
        if (list.shaderChannels & ShaderChannel::kUv1) data.uv1.push_back(vertex.uv1);
        if (list.shaderChannels & ShaderChannel::kUv2) data.uv2.push_back(vertex.uv2);
    }
    Draw draw{.material = MaterialFor(graphic, entry.stencil.role), .texture = graphic.MainTexture(), .clip = clip};
    const size_t layer = LayerFor(std::move(draw), entry.stencil, area);
    if (data.submeshes.size() <= layer) data.submeshes.resize(layer + 1);
    // The source counts from its own first vertex: with 8 vertices already in the mesh, its index
    // 2 becomes 10.
    for (const uint32_t index : source.Indices()) data.submeshes[layer].push_back(first + index);
}

// Walks from the newest draw to the oldest and keeps the oldest match within reach. It stops at a
// draw that lies under the area, since going further back would paint the graphic beneath it. The
// match is tested before the stop, because joining that very draw still paints on top. An icon
// that does not touch the caption before it thus passes the caption and joins the earlier icons.
size_t CanvasBatch::LayerFor(Draw draw, StencilUse stencil, const Rect& area) {
    size_t chosen = draws.size();
    for (size_t i = draws.size(); i-- > 0;) {
        const Draw& other = draws[i];
        if (other.material == draw.material && other.texture == draw.texture && other.clip == draw.clip &&
            layers[i].stencil == stencil) {
            chosen = i;
        }
        if (layers[i].IsUnder(area)) break;
    }

    if (chosen == draws.size()) {
        draw.mesh = mesh;
        draw.submesh = static_cast<int>(chosen);
        draws.push_back(std::move(draw));
        // A layer left from an earlier rebuild may already stand here, so all that it held is
        // replaced below.
        if (layers.size() == chosen) layers.emplace_back();
        layers[chosen].stencil = stencil;
        layers[chosen].bounds = area;
        layers[chosen].areas.clear();
    }
    layers[chosen].bounds = Union(layers[chosen].bounds, area);
    layers[chosen].areas.push_back(area);
    return chosen;
}

void CanvasBatch::Submit(bool flatten) const {
    // The scale applies after toWorld, so it is the world z that becomes 0.
    const Mat4 placement = flatten ? glm::scale(Mat4(1), {1, 1, 0}) * toWorld : toWorld;
    for (size_t i = 0; i < draws.size(); ++i) Gpu::Submit(draws[i], placement, PropertiesFor(layers[i].stencil));
}

}  // namespace Platform
