#pragma once

#include "framework/vocabulary.h"
#include "platform/ui/events/event_system.h"

namespace VelKit {

/// Passes a click on its object on to another.
class EventForward : public Platform::Component, public Platform::PointerClickHandler {
public:
    /// Forwards the clicks of `go` to `go1`.
    static Ref<EventForward> Bind(const Ref<SceneObject>& go, Ref<SceneObject> go1, Callback action = {}) {
        const auto forward = go->GetOrAddComponent<EventForward>();
        forward->Target = std::move(go1);
        forward->SuccessAction = std::move(action);
        return forward;
    }

    void OnPointerClick(const Ref<Platform::PointerEvent>& event) override {
        const bool isHandled = Platform::EventSystem::Run(Target, &PointerClickHandler::OnPointerClick, event);
        if (isHandled && SuccessAction) SuccessAction();
    }

    Ref<SceneObject> Target;
    /// Runs after a click that the target has handled.
    Callback SuccessAction;
};

}  // namespace VelKit
