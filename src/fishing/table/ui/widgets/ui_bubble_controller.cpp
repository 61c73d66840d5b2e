/*
 * Shows and hides a bubble on pointer releases or after a delay: a click merely sets a flag, which
 * OnUpdate must find set when it sees the release, or the tap counts as one elsewhere.
 */
#include "fishing/table/ui/widgets/ui_bubble_controller.h"

#include "platform/input/input.h"

namespace Fish {

void UIBubbleController::ShowBubble() {
    if (!bubble) return;
    bubble->SetActive(true);
    isShowing = true;
    // Showing the bubble again starts the full delay anew.
    autoHide.Stop();
    if (autoHideDelay > 0) autoHide = CallAfter(autoHideDelay, {this, &UIBubbleController::HideBubble});
}

void UIBubbleController::HideBubble() {
    autoHide.Stop();
    if (bubble) bubble->SetActive(false);
    isShowing = false;
}

void UIBubbleController::OnStart() {
    if (!triggerButton || !bubble) return;
    HideBubble();
    triggerButton->clicked += {this, &UIBubbleController::OnButtonClick};
}

void UIBubbleController::OnUpdate() {
    if (!Platform::Input::PointerWentUp()) return;
    if (std::exchange(wasButtonClicked, false)) {
        ToggleBubble();
    } else if (isShowing) {
        HideBubble();
    }
}

void UIBubbleController::OnDestroy() {
    if (triggerButton) triggerButton->clicked -= {this, &UIBubbleController::OnButtonClick};
}

}  // namespace Fish
