/*
 * Keeps the enabled canvases in one list and, before each drawing, updates their rectangles, then
 * the layouts, then the meshes, since each step builds on the one before. A root outside the world
 * mode is placed from the screen or its camera, and the placement it had is set aside until the
 * canvas becomes nested or enters the world mode. The finished batch stays with its canvas;
 * Enqueue offers it to a draw queue and DrawPart submits it.
 */
#include "platform/ui/canvas.h"

#include "platform/core/lasting.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/canvas_batch.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/layout/layout.h"

namespace Platform {
namespace {

/// Building meshes can move the glyphs of those built before. More rounds than this mean that they do not all fit.
constexpr int kMaxMeshRounds = 6;

void FitAll();

std::vector<Ref<Canvas>>& EnabledCanvases() {
    static Lasting<std::vector<Ref<Canvas>>> canvases;
    // Hooks into the frame once, on the first use of the list.
    [[maybe_unused]] static const bool joined = [] {
        // After a change of the screen, the frame's first hook already sees the new rectangles.
        FrameLoop::On(FramePhase::Completions) += &FitAll;
        Rendering::WillDraw() += &Canvas::UpdateAll;
        return true;
    }();
    return *canvases;
}

/// The work may enable and disable canvases.
template <class Work>
void ForEachEnabled(Work work) {
    const std::vector<Ref<Canvas>>& canvases = EnabledCanvases();
    // Indexing with a fresh size survives a list that grows and moves during the work, and the
    // copied Ref keeps the canvas alive if the work takes it out of the list.
    for (size_t i = 0; i < canvases.size(); ++i) work(*Ref(canvases[i]));
}

void FitAll() {
    ForEachEnabled([](Canvas& canvas) { canvas.Fit(); });
}

/// Leaves alone what is right already, since a moved canvas is batched again.
void PlaceInWorld(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    Vec3 localScale(scale);
    if (const Ref<SceneObject> parent = object.Parent()) {
        position = parent->ToLocal(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
        const Vec3 outer = parent->WorldScale();
        // Divides out the parent's scale per axis, taking 1 where it is 0 to avoid a division by
        // zero. A scale of 0.5 under (2, 0, 1) becomes (0.25, 0.5, 0.5).
        localScale /= glm::mix(outer, Vec3(1), glm::equal(outer, Vec3(0)));
    }
    if (object.LocalPosition() != position) object.SetLocalPosition(position);
    if (object.LocalRotation() != rotation) object.SetLocalRotation(rotation);
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
}

float ViewHeightAt(const Camera& camera, float distance) {
    // The orthographic size is half the height, so 5 gives 10. In perspective, a field of view of
    // 90 degrees at distance 100 gives 2 * 100 * tan(45°) = 200.
    return 2 *
           (camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * kDegToRad / 2));
}

}  // namespace

struct Canvas::Placement {
    Vec2 anchorMin, anchorMax, pivot, sizeDelta;
    Vec3 position, angles, scale;
};

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::Above(const Ref<SceneObject>& object) {
    return object ? object->GetComponentInParent<Canvas>(true) : nullptr;
}

const std::vector<Ref<Canvas>>& Canvas::Enabled() { return EnabledCanvases(); }

void Canvas::UpdateAll() {
    static bool isUpdating = false;
    // A call from within the update, such as from a layout or mesh being built, returns at once.
    if (std::exchange(isUpdating, true)) return;
    Guard("updating the canvases", [] {
        FitAll();
        Layout::RebuildMarked();
        for (int round = 0; round < kMaxMeshRounds; ++round) {
            const int revision = Graphic::TextureRevision();
            ForEachEnabled([](Canvas& canvas) { canvas.UpdateBatch(); });
            // An unchanged revision means that no mesh of this round spoiled an earlier one. If it
            // went from 3 to 4, another round rebuilds against 4.
            if (revision == Graphic::TextureRevision()) break;
        }
    });
    isUpdating = false;
}

Ref<RectTransform> Canvas::GetRectTransform() const { return RectTransform::Of(Node()); }

// Starts at the parent, or the canvas would find itself.
Ref<Canvas> Canvas::Outer() const { return Above(Node()->Parent()); }

Ref<Canvas> Canvas::Root() const {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Root() : const_cast<Canvas*>(this);
}

void Canvas::SetMode(CanvasMode value) {
    // A nested canvas stores the value too, but it takes effect only once that canvas is a root.
    mode = value;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> value) {
    worldCamera = std::move(value);
    Fit();
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance = value;
    Fit();
}

void Canvas::SetScaleFactor(float value) {
    // Put as a negation so that NaN is refused as well.
    if (!(value > 0)) throw ArgumentError("A canvas cannot have the scale factor {}", value);
    scaleFactor = value;
    Fit();
}

void Canvas::SetOverrideSorting(bool value) {
    if (std::exchange(overrideSorting, value) != value) DrawList::Invalidate();
}

void Canvas::SetShaderChannels(int channels) {
    if (std::exchange(shaderChannels, channels) != channels) DrawList::Invalidate();
}

bool Canvas::IsOverlay() const {
    const Ref<Canvas> root = Root();
    return root->mode == CanvasMode::Overlay || (root->mode == CanvasMode::Camera && !root->worldCamera);
}

Ref<Camera> Canvas::EventCamera() const {
    if (IsOverlay()) return nullptr;
    const Ref<Camera> camera = WorldCamera();
    // Past the overlay check, a camera can be missing only in the world mode.
    return camera ? camera : Camera::Main();
}

void Canvas::Fit() {
    if (!IsActiveAndEnabled()) return;
    if (mode == CanvasMode::World || !IsRoot()) return ReleasePlacement();
    TakeOverPlacement();

    const Ref<Camera> camera = EventCamera();
    const Vec2 pixels = camera ? camera->PixelRect().Size() : Screen::Size();
    if (const auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled()) {
        scaleFactor = scaler->ScaleFor(pixels);
    }
    // The scaler's answer has not passed SetScaleFactor, so zero, negative, infinite and NaN
    // results fall back to 1 here.
    if (!(scaleFactor > 0 && std::isfinite(scaleFactor))) scaleFactor = 1;
    // At least one pixel, because the height is a divisor below. A screen of 1920 x 1080 at factor
    // 2 gives 960 x 540 units.
    const Vec2 size = glm::max(pixels, 1.0f) / scaleFactor;

    const Ref<RectTransform> rect = GetRectTransform();
    // With both anchors on one point the size delta is the whole size.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    if (camera) {
        const Ref<SceneObject> eye = camera->Node();
        // The scale makes the canvas height fill the view: a view 10 high and a canvas of 1000
        // units give 0.01.
        PlaceInWorld(*Node(), eye->Position() + eye->Forward() * planeDistance, eye->Rotation(),
                     ViewHeightAt(*camera, planeDistance) / size.y);
    } else {
        // Centred on the screen in pixels; the scale turns 960 units back into 1920 pixels.
        PlaceInWorld(*Node(), {pixels / 2.0f, 0}, Quat(1, 0, 0, 0), scaleFactor);
    }
    rect->SetSizeDelta(size);
}

void Canvas::TakeOverPlacement() {
    // A later Fit would otherwise save the screen's values over the authored ones.
    if (authored) return;
    const Ref<RectTransform> rect = GetRectTransform();
    authored =
        std::make_unique<Placement>(rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->SizeDelta(),
                                    rect->AnchoredPosition3D(), Node()->LocalEulerAngles(), Node()->LocalScale());
}

void Canvas::ReleasePlacement() {
    // Emptied before the setters run, so a release that they might set off finds nothing to
    // restore.
    const std::unique_ptr<Placement> placement = std::move(authored);
    if (!placement) return;
    Node()->SetLocalEulerAngles(placement->angles);
    Node()->SetLocalScale(placement->scale);
    const Ref<RectTransform> rect = GetRectTransform();
    rect->SetAnchors(placement->anchorMin, placement->anchorMax);
    rect->SetPivot(placement->pivot);
    rect->SetSizeDelta(placement->sizeDelta);
    rect->SetAnchoredPosition3D(placement->position);
}

bool Canvas::DrawsByItself() const {
    Ref<Canvas> outer = Outer();
    if (outer && !overrideSorting) return false;
    while (outer && outer->IsEnabled()) outer = outer->Outer();
    // The walk stops early at a disabled canvas above, and then this one is not drawn either.
    return !outer;
}

void Canvas::UpdateBatch() {
    if (!DrawsByItself()) return batch.reset();
    if (!batch) batch = std::make_shared<CanvasBatch>();
    // A graphic may disable this canvas while its mesh is being built.
    std::shared_ptr(batch)->Update(*this);
}

void Canvas::Enqueue(DrawQueue& queue) {
    if (!batch || batch->Draws().empty()) return;
    Camera* const viewer = queue.GetCamera();
    // An overlay goes into the queue without a camera. In the world mode any camera will do, and
    // in the camera mode just the canvas's own.
    const bool isSeen = IsOverlay() ? !viewer : viewer && (Mode() == CanvasMode::World || WorldCamera() == viewer);
    if (isSeen) queue.Add(*this, 0, RenderQueue::kTransparent, batch->Origin());
}

void Canvas::DrawPart(int, Camera* camera) {
    // The batch may have been dropped since Enqueue, for instance by disabling the canvas.
    if (batch) batch->Submit(/*flatten=*/!camera);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    EnabledCanvases().emplace_back(this);
    DrawList::Invalidate();
    // Fits now, so that code running before the next update already finds the right rectangle.
    Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(EnabledCanvases(), Ref(this));
    DrawList::Invalidate();
    // The authored placement stays set aside while the canvas is disabled.
    batch.reset();
}

void Canvas::OnObjectChanged(ObjectChange change) {
    if (change != ObjectChange::Parent) return;
    // Fit does nothing on an inactive canvas, whereas the release is called directly and so also
    // works on a disabled one.
    IsRoot() ? Fit() : ReleasePlacement();
}

}  // namespace Platform
