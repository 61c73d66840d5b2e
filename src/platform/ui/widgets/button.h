/*
 * Keeps two sets of listeners for a press, `clickCalls` for templates and `clicked` for code, and
 * one reaction to click and submit.
 */
#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/widgets/bound_call.h"
#include "platform/ui/widgets/control.h"

namespace Platform {

class Button : public Control, public PointerClickHandler, public SubmitHandler {
public:
    Chain<> clicked;
    std::vector<BoundCall> clickCalls;  ///< Made before `clicked` is raised.

    void OnPointerClick(const Ref<PointerEvent>& event) override;
    void OnSubmit(const Ref<UiEvent>& event) override;
};

}  // namespace Platform
