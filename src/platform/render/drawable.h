#pragma once

#include <string>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/math.h"
#include "platform/render/frustum.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_state.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class Camera;
class DrawQueue;

/// A component that is drawn while it is enabled: a renderer or a canvas.
///
/// A camera draws the opaque queues, then the transparent ones. Each group goes by sorting layer, sorting order, render
/// queue and distance (opaque from the front, transparent from the back), and last by the time of enabling.
class Drawable : public Component {
public:
    /// Those that are enabled, in no order.
    static const std::vector<Drawable*>& All();

    virtual int SortingLayerId() const { return SortingLayers::IdOf(sortingLayer); }
    virtual void SetSortingLayerId(int id) { sortingLayer = SortingLayers::NameOf(id); }
    std::string SortingLayerName() const { return SortingLayers::NameOf(SortingLayerId()); }
    void SetSortingLayerName(const std::string& layerName) { SetSortingLayerId(SortingLayers::IdOf(layerName)); }

    virtual int SortingOrder() const { return sortingOrder; }
    virtual void SetSortingOrder(int order) { sortingOrder = order; }

    /// Adds what is to be drawn to the queue, or nothing. Each camera whose mask holds the object's layer calls it, and
    /// so does the overlay pass, where the queue has no camera. It must not enable, disable or destroy anything.
    virtual void Enqueue(DrawQueue& queue) = 0;

    /// Draws a part that was queued, through `Gpu::Submit`. In the overlay pass the world's units are the screen's
    /// pixels from the bottom left, and `camera` is null.
    virtual void DrawPart(int part, Camera* camera) = 0;

    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawQueue;
    friend void DescribeRenderers();

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    int slot = -1;
    uint64_t serial = 0;
};

/// What one camera, or the overlay pass, is about to draw.
class DrawQueue {
public:
    /// Gathers and sorts the parts of every drawable. The memory is kept from call to call.
    void Collect(Camera* viewer);

    /// Null in the overlay pass, which follows all cameras.
    Camera* GetCamera() const { return camera; }

    /// Whether a box in world space reaches into the camera's view.
    bool Sees(const Bounds& bounds) const { return frustum.Reaches(bounds); }

    /// `position`, in world space, gives the distance.
    void Add(Drawable& drawable, int part, int renderQueue, Vec3 position);

    /// Has the `RendererHook`s of the drawable's object called before anything is drawn.
    void AddHooksOf(Drawable& drawable);

    void RunHooks();
    void DrawOpaque() { DrawGroup(false); }
    void DrawTransparent() { DrawGroup(true); }
    void Clear();

private:
    struct Item {
        bool isTransparent;
        int layer;
        int order;
        int queue;
        float distance;
        uint64_t serial;
        int part;
        Ref<Drawable> drawable;
    };

    void DrawGroup(bool transparent);

    Camera* camera = nullptr;
    Mat4 worldToCamera{1};
    Frustum frustum;
    std::vector<Item> items;
    std::vector<Ref<Component>> hooks;
};

}  // namespace Platform
