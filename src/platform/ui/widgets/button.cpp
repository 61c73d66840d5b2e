/*
 * Routes a pointer click and a submit through the same check for input.
 */
#include "platform/ui/widgets/button.h"

namespace Platform {

void Button::OnPointerClick(const Ref<PointerEvent>& event) { Button::OnSubmit(event); }

void Button::OnSubmit(const Ref<UiEvent>&) {
    if (!AcceptsInput()) return;
    // The loop runs over a copy, so a call may change `clickCalls`.
    for (const BoundCall& call : std::vector(clickCalls)) call();
    clicked();
}

}  // namespace Platform
