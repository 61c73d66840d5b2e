#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Scrollbar;

/// Moves its content behind a viewport, by dragging, the wheel or scrollbars. A mask on the viewport does the clipping.
///
/// A normalised position is 0 at the left or bottom end and 1 at the right or top end.
class ScrollView : public UiComponent,
                   public DragMayBeginHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    /// What happens at the content's ends.
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// Raised with the normalised position, late in each frame in which the content or the viewport moved or was
    /// resized, whoever did it.
    Chain<Vec2> valueChanged;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< When empty, the scroll view's own rectangle.
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;

    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  ///< About the seconds it takes to spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of the speed that is left after a second.
    float wheelStep = 60;             ///< Units for one notch.
    Vec2 velocity{};                  ///< Units a second.

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = {}; }

    void OnDragMayBegin(const Ref<PointerEvent>& event) override;
    void OnBeginDrag(const Ref<PointerEvent>& event) override;
    void OnDrag(const Ref<PointerEvent>& event) override;
    void OnEndDrag(const Ref<PointerEvent>& event) override;
    void OnScroll(const Ref<PointerEvent>& event) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<RectTransform> View() const;

private:
    /// The viewport and the content in the viewport's space. Content that is the smaller is padded to match.
    struct Extents {
        Vec2 viewMin{}, viewSize{}, contentMin{}, contentSize{};

        Vec2 Hidden() const { return contentSize - viewSize; }
        Vec2 Normalized() const;
        bool operator==(const Extents&) const = default;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Extents Measure() const;
    /// The way back inside the ends, were the content moved by `shift` first.
    Vec2 Correction(const Extents& extents, Vec2 shift = {}) const;
    void MoveContent(Vec2 position);
    void SetPosition(int axis, float position);
    void Coast(float seconds);
    void SyncScrollbar(int axis);

    bool dragging = false;
    Vec2 dragOrigin{}, contentOrigin{};
    Vec2 lastPosition{};
    Extents lastExtents;
    std::optional<float> shownOnScrollbar[2];  ///< A bar with another value has been moved since.
};

}  // namespace Platform
