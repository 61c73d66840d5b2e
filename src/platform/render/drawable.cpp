/*
 * Keeps the list of enabled drawables and turns it into a sorted list of parts for one camera or
 * the overlay pass. `Collect` has each drawable enqueue itself, which comes back through `Add` and
 * `AddHooksOf`. `RunHooks` and the two draw calls then work from what was gathered, with the
 * camera that `Collect` stored, so it has to run before them.
 */
#include "platform/render/drawable.h"

#include "platform/core/lasting.h"
#include "platform/render/camera.h"
#include "platform/render/render_hooks.h"

namespace Platform {
namespace {

std::vector<Drawable*>& Enabled() {
    static Lasting<std::vector<Drawable*>> drawables;
    return *drawables;
}

}  // namespace

const std::vector<Drawable*>& Drawable::All() { return Enabled(); }

void Drawable::OnEnable() {
    static uint64_t enablings = 0;
    if (slot >= 0) return;
    // A drawable enabled again gets a new, higher number, so on a tie it goes after those that
    // stayed enabled.
    serial = ++enablings;
    slot = static_cast<int>(Enabled().size());
    Enabled().push_back(this);
}

void Drawable::OnDisable() {
    if (slot < 0) return;
    // The last entry fills the gap, so removal moves nothing else: taking A out of A, B, C leaves
    // C, B. When this is the last entry itself, it briefly gets its own slot back, so the -1 has
    // to be set at the end.
    Drawable* last = Enabled().back();
    Enabled()[slot] = last;
    last->slot = slot;
    Enabled().pop_back();
    slot = -1;
}

void DrawQueue::Collect(Camera* viewer) {
    Clear();
    camera = viewer;
    // Without a camera the zero matrix makes all distances equal, so layer, order, queue and time
    // of enabling decide alone.
    worldToCamera = camera ? camera->WorldToCameraMatrix() : Mat4(0);
    frustum = camera ? Frustum(camera->ProjectionMatrix() * worldToCamera) : Frustum();
    for (size_t i = 0; i < Enabled().size(); ++i) {
        Drawable& drawable = *Enabled()[i];
        if (camera && !(camera->cullingMask >> drawable.Node()->Layer() & 1)) continue;
        Guard("preparing a draw", [&] { drawable.Enqueue(*this); });
    }
    // The group is left out of the key because `DrawGroup` filters by it. `std::sort` is not
    // stable, so the serial and part settle ties the same way in each frame.
    const auto key = [](const Item& item) {
        return std::tie(item.layer, item.order, item.queue, item.distance, item.serial, item.part);
    };
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
}

void DrawQueue::Add(Drawable& drawable, int part, int renderQueue, Vec3 position) {
    const bool isTransparent = renderQueue > RenderQueue::kLastOpaque;
    // In view space what lies ahead has a negative z. Depths of -2 and -10 become 2 and 10 for
    // opaque parts, nearest first, and stay -2 and -10 for transparent ones, farthest first.
    const float z = MapPoint(worldToCamera, position).z;
    // Sorting is only defined for numbers.
    const float distance = std::isnan(z) ? 0 : isTransparent ? z : -z;
    items.push_back({isTransparent, drawable.SortingLayerId(), drawable.SortingOrder(), renderQueue, distance,
                     drawable.serial, part, &drawable});
}

void DrawQueue::AddHooksOf(Drawable& drawable) {
    for (const Ref<Component>& component : drawable.Node()->ComponentsInPlace()) {
        if (component != &drawable && dynamic_cast<RendererHook*>(component.Get())) hooks.push_back(component);
    }
}

void DrawQueue::RunHooks() {
    for (const Ref<Component>& hook : hooks) {
        if (!hook->IsActiveAndEnabled()) continue;
        Guard("a renderer's hook", [&] { dynamic_cast<RendererHook&>(*hook).OnWillRender(*camera); });
    }
}

void DrawQueue::DrawGroup(bool transparent) {
    for (const Item& item : items) {
        // Checked again because a hook or an earlier draw may have disabled the drawable since it
        // was queued.
        if (item.isTransparent != transparent || !item.drawable->IsActiveAndEnabled()) continue;
        Guard("drawing", [&] { item.drawable->DrawPart(item.part, camera); });
    }
}

void DrawQueue::Clear() {
    items.clear();
    hooks.clear();
}

}  // namespace Platform
