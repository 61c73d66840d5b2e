/*
 * Keeps a rectangle given by anchors, pivot, size delta and anchored position in step with its
 * scene object. Setters store their values and end in `Apply`, which computes `rect` from the
 * parent's rectangle and moves the object. A changed `rect` goes on through `AnnounceChange` to
 * the layout, the child rectangles and the listeners. In the other direction, `FollowObject` takes
 * a move of the object back into the anchored position. Until `OnAttach` has run, `Apply` leaves
 * the object alone.
 */
#include "platform/ui/rect_transform.h"

#include "platform/render/camera.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/mesh_builder.h"
#include "platform/ui/ui_component.h"

namespace Platform {
namespace {

/// The anchors of each preset, in the order of the enumeration: lower x and y, then upper x and y.
const Vec4 kPresetAnchors[] = {
    {0, 1, 0, 1},       {0.5f, 1, 0.5f, 1}, {1, 1, 1, 1},       {0, 0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.5f}, {0, 0, 0, 0},       {0.5f, 0, 0.5f, 0}, {1, 0, 1, 0},       {0, 1, 1, 1},
    {0, 0, 1, 0},       {0, 0, 0, 1},       {1, 0, 1, 1},       {0, 0.5f, 1, 0.5f}, {0.5f, 0, 0.5f, 1},
    {0, 0, 1, 1},
};

}  // namespace

Ref<RectTransform> RectTransform::Of(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<RectTransform>();
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Node()->Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Apply();
}

std::optional<AnchorPreset> RectTransform::Preset() const {
    // The comparison is exact, so anchors that are slightly off match no preset.
    const auto found = std::ranges::find(kPresetAnchors, Vec4(anchorMin, anchorMax));
    if (found == std::end(kPresetAnchors)) return std::nullopt;
    return static_cast<AnchorPreset>(found - kPresetAnchors);
}

void RectTransform::SetAnchorPreset(AnchorPreset preset) {
    const Vec4 anchors = At(kPresetAnchors, static_cast<int>(preset));
    const Vec2 min(anchors.x, anchors.y);
    const Vec2 max(anchors.z, anchors.w);
    pivot = (min + max) / 2.0f;
    // An axis that stretches over the whole parent has a span of 1 and loses its delta, so it
    // fills the parent. An axis with a span of 0 keeps its delta.
    sizeDelta *= 1.0f - (max - min);
    SetAnchors(min, max);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Apply();
}

Vec3 RectTransform::AnchoredPosition3D() const { return {AnchoredPosition(), Node()->LocalPosition().z}; }

void RectTransform::SetAnchoredPosition3D(Vec3 value) {
    const Ref<SceneObject> node = Node();
    node->SetLocalPosition({Vec2(node->LocalPosition()), value.z});
    SetAnchoredPosition(value);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Apply();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // The position is that of the pivot. Offsets (10, 20) and (-10, -20) give a delta of (-20,
    // -40), and with a centred pivot the position is (0, 0).
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Fill(Vec4 margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
}

void RectTransform::SetSize(Vec2 value) { SetSizeDelta(value - ParentArea().Size() * (anchorMax - anchorMin)); }

void RectTransform::SetSizeAlong(Axis axis, float value) {
    // `Apply` adds the stretched part back: for a length of 300 in a parent of 800 with anchors 0
    // and 1, the delta is -500.
    sizeDelta[axis] = value - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
    Apply();
}

void RectTransform::Flip(Axis axis) {
    // Mirrors and swaps the anchors, so the lower stays the lower: 0 and 0.25 become 0.75 and 1.
    anchorMin[axis] = 1 - std::exchange(anchorMax[axis], 1 - anchorMin[axis]);
    pivot[axis] = 1 - pivot[axis];
    Vec2 position = AnchoredPosition();
    position[axis] = -position[axis];
    SetAnchoredPosition(position);
}

std::array<Vec3, 4> RectTransform::LocalCorners() const {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    std::array<Vec3, 4> corners = LocalCorners();
    for (Vec3& corner : corners) corner = Node()->ToWorld(corner);
    return corners;
}

Rect RectTransform::BoundsUnder(const Mat4& fromWorld) const {
    const Bounds box =
        Bounds::FromCorners({rect.Min(), 0}, {rect.Max(), 0}).Transformed(fromWorld * Node()->LocalToWorld());
    return Rect::FromCorners(glm::min(box.Min(), box.Max()), glm::max(box.Min(), box.Max()));
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 screenPoint, const Ref<Camera>& camera) const {
    // Without a camera, screen points count as world points, seen straight along the forward axis.
    const Ray sight = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, kForward};
    const Ref<SceneObject> node = Node();
    const Vec3 normal = node->Forward();
    const float slope = glm::dot(sight.direction, normal);
    // The line of sight runs along the plane, so there is no single point where they meet.
    if (std::abs(slope) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(node->Position() - sight.origin, normal) / slope;
    // The plane is behind the camera. Without a camera the ray's origin means nothing, so either
    // side will do.
    if (camera && distance < 0) return std::nullopt;
    return sight.PointAt(distance);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const {
    const std::optional<Vec3> world = ScreenToWorld(screenPoint, camera);
    return world ? std::optional<Vec2>(Node()->ToLocal(*world)) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) const {
    // Every point maps to the origin of an object that is scaled to nothing.
    const Mat4& placement = Node()->LocalToWorld();
    if (placement[0] == Vec4(0) || placement[1] == Vec4(0)) return false;
    const std::optional<Vec2> local = ScreenToLocal(screenPoint, camera);
    return local && rect.Contains(*local);
}

Vec2 RectTransform::WorldToScreen(Vec3 worldPoint, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

void RectTransform::OnAttach() {
    isAttached = true;
    // A position set before attaching wins over the one the object has.
    if (!anchoredPosition) anchoredPosition = Node()->LocalPosition();
    // Children that were there first have had no rectangle to hang on, whatever this one comes to.
    rect = {};
    // Compares against the cleared `rect`, so a rectangle that is not empty is announced even if a
    // setter had already computed it.
    Apply();
}

void RectTransform::OnEnable() {
    DrawList::Invalidate();
    // The parent is marked, not this rectangle, because its group gains or loses a member and
    // `MarkDirty` queues nothing for an inactive object.
    Layout::MarkDirty(ParentRect());
}

void RectTransform::OnDisable() { OnEnable(); }

void RectTransform::OnObjectChanged(ObjectChange change) {
    switch (change) {
        // Returns without invalidating the draw list; a move leaves `rect` as it was.
        case ObjectChange::Placement: return FollowObject();
        case ObjectChange::Layer: return;
        case ObjectChange::Parent: Apply(); break;
        case ObjectChange::Children: Layout::MarkDirty(this); break;
    }
    DrawList::Invalidate();
}

Rect RectTransform::ParentArea() const {
    const Ref<RectTransform> parent = isAttached ? ParentRect() : nullptr;
    return parent ? parent->rect : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    // In a parent from (-100, -50) to (100, 50), anchors 0 to 1 and a centred pivot give (0, 0).
    return PointIn(parent, anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::FollowObject() {
    const Vec2 anchorPoint = AnchorPointIn(ParentArea());
    const Vec2 position = Node()->LocalPosition();
    // After a move made by `Apply` the sum matches, and the stored value is kept instead of being
    // worked out again with rounding.
    if (position != anchorPoint + AnchoredPosition()) anchoredPosition = position - anchorPoint;
}

void RectTransform::Apply() {
    const Rect parent = ParentArea();
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    // The pivot is the origin of the local space: a size of (200, 100) with a centred pivot gives
    // a lower left corner of (-100, -50).
    const Rect before = std::exchange(rect, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y});
    if (!isAttached) return;

    const Ref<SceneObject> node = Node();
    const Vec3 position(AnchorPointIn(parent) + AnchoredPosition(), node->LocalPosition().z);
    if (position != node->LocalPosition()) node->SetLocalPosition(position);
    // Children depend on `rect` alone, so a mere move does not have to reach them. This also ends
    // the recursion at a child whose own rectangle stays the same.
    if (rect != before) AnnounceChange();
}

/// The listeners may change the tree, so each step looks again at what is left of it.
void RectTransform::AnnounceChange() {
    ++revision;
    Layout::MarkDirty(this);
    const Ref<SceneObject> node = Node();
    for (int i = 0; node && i < node->ChildCount(); ++i) {
        if (const auto child = node->Child(i)->GetComponent<RectTransform>()) child->Apply();
    }
    // Listeners come after the children, which have their new rectangles by then.
    for (size_t i = 0; node && i < node->ComponentsInPlace().size(); ++i) {
        const auto listener = node->ComponentsInPlace()[i].As<UiComponent>();
        if (listener && listener->IsActiveAndEnabled()) Guard("resizing", [&] { listener->OnRectChanged(); });
    }
}

}  // namespace Platform
