#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class Camera;

/// Also the index of a vector's component.
enum Axis { kHorizontal, kVertical };

/// The usual anchors, each with the pivot that suits it. An edge stretches along that side of the parent.
// clang-format off
enum class AnchorPreset {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    TopEdge, BottomEdge, LeftEdge, RightEdge, Row, Column, Fill,
};
// clang-format on

/// The rectangle of a UI object, tied to the rectangle of its parent.
///
/// The anchors are two corners given as fractions of the parent's rectangle. The size is the distance between them plus
/// the size delta. The pivot, a fraction of the rectangle itself, lies at the object's position, and the anchored
/// position says how far that is from the same fraction of the anchors. Moving the object changes the anchored
/// position, and the other way round. Every change takes effect at once, on inactive objects too.
class RectTransform : public Component {
public:
    /// The object's rect transform, added when it has none.
    static Ref<RectTransform> Of(const Ref<SceneObject>& object);

    /// Empty when the parent has none.
    Ref<RectTransform> ParentRect() const;

    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    /// These keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// The preset that has these anchors, if one does.
    std::optional<AnchorPreset> Preset() const;
    /// Sets anchors and pivot, and clears the size delta along each axis that stretches.
    void SetAnchorPreset(AnchorPreset preset);

    Vec2 AnchoredPosition() const { return anchoredPosition.value_or(Vec2(0)); }
    void SetAnchoredPosition(Vec2 value);
    /// Its z is the object's local z.
    Vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vec3 value);

    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.0f - pivot); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Stretches over the parent, less margins at the left, bottom, right and top.
    void Fill(Vec4 margins = Vec4(0));

    /// In the object's local space, where the pivot is the origin.
    Rect GetRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    /// Grows whenever `GetRect` changes.
    uint32_t Revision() const { return revision; }
    /// These keep the anchors.
    void SetSize(Vec2 value);
    void SetSizeAlong(Axis axis, float value);

    /// Mirrors anchors, pivot and position within the parent. The children keep their layout.
    void Flip(Axis axis);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around the corners in another object's local space.
    Rect BoundsIn(const Ref<SceneObject>& space) const { return BoundsUnder(space->WorldToLocal()); }
    Rect BoundsUnder(const Mat4& fromWorld) const;

    /// Where the line of sight through a screen point meets the rectangle's plane, inside the rectangle or not. An
    /// empty camera stands for an overlay canvas, whose world is the screen. None when the line misses the plane.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, const Ref<Camera>& camera) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Ref<Camera>& camera) const;
    static Vec2 WorldToScreen(Vec3 worldPoint, const Ref<Camera>& camera);

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

private:
    friend void DescribeRectTransform();

    Rect ParentArea() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void Apply();
    void AnnounceChange();
    void FollowObject();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    std::optional<Vec2> anchoredPosition;  ///< When none is authored, the object's local position stands in.
    Vec2 sizeDelta{100, 100};

    Rect rect{-50, -50, 100, 100};
    bool isAttached = false;
    uint32_t revision = 0;
};

}  // namespace Platform
