#pragma once

#include "platform/ui/events/pointer_event.h"

// The handler kinds. A component hears one by deriving from it, while it is active and enabled:
//
//     class Chest : public Component, public PointerClickHandler {
//         void OnPointerClick(const Ref<PointerEvent>& event) override;
//     };
namespace Platform {

/// Goes to the object under the pointer and to each ancestor that the pointer was not in before.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const Ref<PointerEvent>& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const Ref<PointerEvent>& event) = 0;
};

/// This and the kinds below go to the nearest object, at or above the hit, that has a handler of the kind.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const Ref<PointerEvent>& event) = 0;
};

/// Goes to the object that took the press or waits for the click, wherever the pointer is by then.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const Ref<PointerEvent>& event) = 0;
};

/// Follows the release when the pointer is still on the object, and no other object took a drag from it.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const Ref<PointerEvent>& event) = 0;
};

/// Makes the object the target of drags. The three kinds below reach only an object that has this one.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const Ref<PointerEvent>& event) = 0;
};

struct DragMayBeginHandler {
    virtual ~DragMayBeginHandler() = default;
    virtual void OnDragMayBegin(const Ref<PointerEvent>& event) = 0;
};

struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const Ref<PointerEvent>& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const Ref<PointerEvent>& event) = 0;
};

/// The mouse wheel.
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const Ref<PointerEvent>& event) = 0;
};

/// This and the kinds below go to the selected object.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(const Ref<UiEvent>& event) = 0;
};

struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(const Ref<UiEvent>& event) = 0;
};

/// The enter key.
struct SubmitHandler {
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(const Ref<UiEvent>& event) = 0;
};

/// The back key.
struct CancelHandler {
    virtual ~CancelHandler() = default;
    virtual void OnCancel(const Ref<UiEvent>& event) = 0;
};

/// An arrow key.
struct MoveHandler {
    virtual ~MoveHandler() = default;
    virtual void OnMove(const Ref<UiEvent>& event) = 0;
};

}  // namespace Platform
