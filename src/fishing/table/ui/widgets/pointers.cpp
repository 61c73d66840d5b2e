/*
 * Turns presses into requests for a tips panel, and a button's click into the destruction of an
 * object.
 */
#include "fishing/table/ui/widgets/pointers.h"

#include "fishing/shell/event_center.h"

namespace Fish {

void TipsPointer::OnPointerDown(Pointer) {
    EventCenter::Trigger(showEvent, {Node()->Position(), title, desc, autoHide});
}

void TipsPointer::OnPointerUp(Pointer) {
    // Without autoHide the release asks for nothing, so the panel is not told to go.
    if (autoHide) EventCenter::Trigger(hideEvent);
}

void UICloseController::OnStart() {
    if (closeButton) closeButton->clicked += {this, &UICloseController::Close};
}

void UICloseController::OnDestroy() {
    if (closeButton) closeButton->clicked -= {this, &UICloseController::Close};
}

void UICloseController::Close() {
    if (!IsDestroyed()) Platform::Destroy(Node());
}

}  // namespace Fish
