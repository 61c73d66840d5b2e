#pragma once

#include "framework/vocabulary.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/widgets/scroll_view.h"

namespace VelKit {

/// Turns the pointer events of its object into callbacks for scripts.
class UIEventListener : public Platform::Component,
                        public Platform::PointerClickHandler,
                        public Platform::PointerDownHandler,
                        public Platform::PointerUpHandler,
                        public Platform::BeginDragHandler,
                        public Platform::DragHandler,
                        public Platform::EndDragHandler {
public:
    using Pointer = const Ref<Platform::PointerEvent>&;
    using Listeners = Chain<const Ref<SceneObject>&, Pointer>;
    using PointerEventDelegate = Listeners::Listener;

    /// The listener on the object, added when there is none.
    static Ref<UIEventListener> Get(const Ref<SceneObject>& object);

    void OnPointerClick(Pointer event) override { OnClick(Node(), event); }
    void OnPointerDown(Pointer event) override { PointerDown(Node(), event); }
    void OnPointerUp(Pointer event) override { PointerUp(Node(), event); }
    void OnBeginDrag(Pointer event) override;
    void OnDrag(Pointer event) override;
    void OnEndDrag(Pointer event) override;
    /// Only a script calls this; the event system does not.
    void OnPointerExit(Pointer event) { PointerExit(Node(), event); }

    Listeners OnClick, PointerDown, PointerUp, OnBegin, OnEnd, OnMove, PointerExit;
    /// Gets the drags too, so that an item which listens to them does not stop its list from scrolling.
    Ref<Platform::ScrollView> Scroll;

protected:
    void DropReferences() override;
};

}  // namespace VelKit
