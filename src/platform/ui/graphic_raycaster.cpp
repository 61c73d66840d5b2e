/*
 * Finds the graphics under a screen point, front first. Canvases are brought up to date and sorted
 * in drawing order, then they and their entries are walked in reverse, so that what is drawn last
 * is found first. Rectangles and masks are tested on the way, and each graphic's own filter runs
 * on the collected hits afterwards.
 */
#include "platform/ui/graphic_raycaster.h"

#include <limits>
#include <ranges>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_batch.h"

namespace Platform {
namespace {

/// A canvas as the viewer sees it.
struct Sheet {
    /// Camera depth, sorting layer, sorting order and nearness: the greater is drawn later.
    std::tuple<float, int, int, float> rank;
    Ref<Camera> camera;
    std::shared_ptr<const CanvasBatch> batch;
};

bool Shows(const Camera& camera, const Canvas& canvas, Vec2 screenPoint) {
    // The shift binds tighter than the `&`: a canvas on layer 5 is tested against bit 5 of the
    // mask.
    return camera.IsActiveAndEnabled() && (camera.cullingMask >> canvas.Node()->Layer() & 1) &&
           camera.PixelRect().Contains(screenPoint);
}

std::vector<Sheet> SheetsBackToFront(Vec2 screenPoint) {
    std::vector<Sheet> sheets;
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) {
        const auto batch = canvas->Batch();
        if (!batch) continue;
        const Ref<Camera> camera = canvas->EventCamera();
        // Without a camera a world canvas is skipped, while one of another mode counts as an
        // overlay.
        if (camera ? !Shows(*camera, *canvas, screenPoint) : canvas->Mode() == CanvasMode::World) continue;
        // Infinity ranks overlays after every finite camera depth, so they are hit first.
        const float depth = camera ? camera->depth : std::numeric_limits<float>::infinity();
        // Camera space is taken to look down negative z: -2 is nearer than -5, and the greater.
        const float nearness = camera ? MapPoint(camera->WorldToCameraMatrix(), batch->Origin()).z : 0;
        sheets.push_back({{depth, canvas->SortingLayerId(), canvas->SortingOrder(), nearness}, camera, batch});
    }
    std::ranges::stable_sort(sheets, {}, &Sheet::rank);
    return sheets;
}

bool IsInsideMasks(const Sheet& sheet, int innermost, Vec2 screenPoint) {
    const auto& masks = sheet.batch->List().masks;
    // Goes outward through the nested masks. The point must lie in each one, and a mask whose
    // rectangle is gone lets nothing through.
    for (int i = innermost; i != DrawList::kNoMask; i = masks[i].outer) {
        if (!masks[i].rect || !masks[i].rect->ContainsScreenPoint(screenPoint, sheet.camera)) return false;
    }
    return true;
}

}  // namespace

std::vector<GraphicHit> RaycastGraphics(Vec2 screenPoint) {
    Canvas::UpdateAll();
    std::vector<GraphicHit> hits;
    const std::vector<Sheet> sheets = SheetsBackToFront(screenPoint);
    for (const Sheet& sheet : sheets | std::views::reverse) {
        for (const DrawList::Entry& entry : sheet.batch->List().entries | std::views::reverse) {
            if (!entry.receivesRays || !entry.graphic || !entry.graphic->raycastTarget) continue;
            const Ref<RectTransform>& rect = entry.graphic->GetRectTransform();
            if (rect->ContainsScreenPoint(screenPoint, sheet.camera) && IsInsideMasks(sheet, entry.mask, screenPoint)) {
                hits.push_back({entry.graphic, sheet.camera, *rect->ScreenToWorld(screenPoint, sheet.camera)});
            }
        }
    }
    // The filters come last, since they may change the lists.
    std::erase_if(hits, [&](const GraphicHit& hit) {
        // Stays false unless the filter runs to its end, so a filter that throws rejects the hit.
        bool accepts = false;
        if (hit.graphic)
            Guard("filtering a raycast", [&] { accepts = hit.graphic->AcceptsRaycast(screenPoint, hit.camera); });
        return !accepts;
    });
    return hits;
}

}  // namespace Platform
