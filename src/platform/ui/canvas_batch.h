#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/ui/draw_list.h"

namespace Platform {

/// The graphics of one sorted canvas, merged into one mesh and as few draws as give the same picture.
///
/// A graphic joins an earlier draw of its material, texture and masks unless something drawn in between lies under it.
/// So a list of icons and captions takes two draws, however long it is. The vertices are in the units of the root
/// canvas, from its pivot. While nothing changes, an update only adds up revision numbers.
class CanvasBatch {
public:
    void Update(const Canvas& canvas);

    /// `flatten` drops the depth, which an overlay has no use for.
    void Submit(bool flatten) const;

    const DrawList& List() const { return list; }
    std::span<const Draw> Draws() const { return draws; }
    const Mat4& ToWorld() const { return toWorld; }
    Vec3 Origin() const { return toWorld[3]; }

private:
    /// What one draw holds.
    struct Layer {
        bool IsUnder(const Rect& area) const;

        StencilUse stencil;
        Rect bounds;
        std::vector<Rect> areas;
    };

    bool RefreshList(const Canvas& canvas);
    uint64_t RefreshMeshes(float scale);
    void Rebuild(const Canvas& canvas);
    void FindClips();
    void Add(const DrawList::Entry& entry, MeshData& data);
    Mat4 PlacementOf(const Graphic& graphic) const;
    size_t LayerFor(Draw draw, StencilUse stencil, const Rect& area);

    DrawList list;
    DrawList fresh;
    uint64_t listRevision = 0;
    uint64_t stamp = 0;  ///< The sum of every revision that the mesh depends on. They only grow.

    Mat4 toWorld{1};
    Mat4 fromWorld{1};
    std::optional<Vec3> pixelGrid;           ///< A point on a pixel's corner, and the pixels to a unit.
    std::vector<std::optional<Rect>> clips;  ///< For each mask, what the rectangle masks at and around it leave.
    Ref<Mesh> mesh = Make<Mesh>();
    std::vector<Draw> draws;
    std::vector<Layer> layers;  ///< One for each draw; any beyond are kept for their memory.
};

}  // namespace Platform
