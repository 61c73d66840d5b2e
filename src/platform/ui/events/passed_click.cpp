/*
 * Hands one click down through stacked overlays, with a shared record to keep an object from being
 * given it twice. The record travels in a slot: GiveTo puts it there while a handler runs, and a
 * PassedClick constructed inside that handler joins it. Copies share the record as well.
 */
#include "platform/ui/events/passed_click.h"

#include <algorithm>

#include "platform/core/lasting.h"
#include "platform/ui/events/event_system.h"

namespace Platform {

namespace {

/// The record of the click that is being handed to an overlay now, if one is.
std::shared_ptr<std::vector<Ref<SceneObject>>>& InHand() {
    static Lasting<std::shared_ptr<std::vector<Ref<SceneObject>>>> served;
    return *served;
}

}  // namespace

PassedClick::PassedClick(const Ref<SceneObject>& overlay, Ref<PointerEvent> event)
    : event(std::move(event)), served(InHand()), isPassedOn(InHand() != nullptr) {
    if (!served) served = std::make_shared<Objects>();
    served->push_back(overlay);
}

PassedClick PassedClick::Kept() const {
    PassedClick kept = *this;
    // The pointer goes on changing its own event in place, so the kept click needs a separate one.
    // The record stays shared.
    kept.event = Make<PointerEvent>(event->position);
    kept.event->pointerId = event->pointerId;
    kept.event->pressPosition = event->pressPosition;
    kept.event->currentHit = event->currentHit;
    kept.event->pressHit = event->pressHit;
    return kept;
}

std::vector<UiHit> PassedClick::Candidates() const {
    std::vector<UiHit> hits = EventSystem::RaycastAll(event->position);
    std::erase_if(hits, [&](const UiHit& hit) { return hit.object == event->currentHit.object || HasHad(hit.object); });
    return hits;
}

void PassedClick::GiveTo(const Ref<SceneObject>& object) const {
    if (!object || HasHad(object)) return;
    // Recorded before its handler runs, so that a handler trying to hand the click back finds the
    // object already served.
    served->push_back(object);
    // Each handler is a boundary, so nothing throws past the restoring.
    const auto outer = std::exchange(InHand(), served);
    EventSystem::Run(object, &PointerClickHandler::OnPointerClick, event);
    InHand() = outer;
}

bool PassedClick::HasHad(const Ref<SceneObject>& object) const { return std::ranges::count(*served, object) > 0; }

}  // namespace Platform
