/*
 * Describes the UI events, hits and event system functions under the quoted names. The constant at
 * the end hands DescribeUiEvents to Bindings during static initialization, so nothing here calls
 * it directly.
 */
#include "platform/core/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/events/event_system.h"

namespace Platform {
namespace {

void DescribeUiEvents() {
    Describe<UiHit>("UiHit").Field("object", &UiHit::object).Field("camera", &UiHit::camera);
    Describe<UiEvent>("UiEvent").State("direction", &UiEvent::direction);
    // Names UiEvent as its base, which is described just before it. The constructor takes a
    // position and defaults to zero.
    Describe<PointerEvent, UiEvent>("PointerEvent")
        .Constructor<Vec2>({Vec2(0)})
        .State("pointerId", &PointerEvent::pointerId)
        .State("position", &PointerEvent::position)
        .State("delta", &PointerEvent::delta)
        .State("pressPosition", &PointerEvent::pressPosition)
        .State("scrollDelta", &PointerEvent::scrollDelta)
        .State("currentHit", &PointerEvent::currentHit)
        .State("pressHit", &PointerEvent::pressHit)
        .State("pressed", &PointerEvent::pressed)
        .State("dragged", &PointerEvent::dragged)
        .State("dragging", &PointerEvent::dragging)
        .State("eligibleForClick", &PointerEvent::eligibleForClick)
        .State("useDragThreshold", &PointerEvent::useDragThreshold);
    // The selection pairs a getter with Select, so setting it also runs the deselect and select
    // handlers.
    DescribeNamespace("EventSystem")
        .StaticProperty("selected", &EventSystem::Selected, &EventSystem::Select)
        .StaticMethod("RaycastAll", &EventSystem::RaycastAll);
}

const Bindings kBindings(DescribeUiEvents);

}  // namespace
}  // namespace Platform
