#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/widgets/control.h"

namespace Platform {

/// What a slider and a scrollbar share: a value that is set by dragging a handle along a line.
class Track : public Control, public DragHandler, public DragMayBeginHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Raised for changes made by code and by dragging alike.
    Chain<float> valueChanged;

    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> handle;  ///< Travels across its parent.

    float GetValue() const { return Constrain(value); }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnDragMayBegin(const Ref<PointerEvent>& event) override;
    void OnDrag(const Ref<PointerEvent>& event) override;

protected:
    void OnEnable() override;

    virtual float Constrain(float wanted) const = 0;
    virtual void ShowValue() = 0;
    /// Follows the handle's middle to a place along the track, which runs from 0 to 1 in its direction.
    virtual void DragTo(float place) = 0;
    /// The rectangle that the track runs across.
    virtual Ref<RectTransform> Rail() const;

    /// Anchors a part to a stretch of the track.
    void Span(const Ref<RectTransform>& part, float from, float to) const;
    /// Call it after a change to what `Constrain` allows.
    void Reconstrain();

    int AxisIndex() const { return direction >= Direction::BottomToTop; }
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

private:
    friend void DescribeWidgets();

    std::optional<float> PlaceOf(Vec2 screenPoint, const Ref<Camera>& camera) const;

    float value = 0;
    float grip = 0;  ///< From the handle's middle to where it was taken, as a share of the track.
};

}  // namespace Platform
