#include "framework/ui/ui_event_listener.h"

#include "platform/scene/scene_object.h"

namespace VelKit {

Ref<UIEventListener> UIEventListener::Get(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<UIEventListener>();
}

void UIEventListener::OnBeginDrag(Pointer event) {
    OnBegin(Node(), event);
    if (Scroll) Scroll->OnBeginDrag(event);
}

void UIEventListener::OnDrag(Pointer event) {
    OnMove(Node(), event);
    if (Scroll) Scroll->OnDrag(event);
}

void UIEventListener::OnEndDrag(Pointer event) {
    OnEnd(Node(), event);
    if (Scroll) Scroll->OnEndDrag(event);
}

void UIEventListener::DropReferences() {
    for (Listeners* listeners : {&OnClick, &PointerDown, &PointerUp, &OnBegin, &OnEnd, &OnMove, &PointerExit}) {
        listeners->Clear();
    }
    Component::DropReferences();
}

}  // namespace VelKit
