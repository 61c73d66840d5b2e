#pragma once

#include <memory>
#include <vector>

#include "platform/ui/events/pointer_event.h"

namespace Platform {

/// One click on its way down through overlays that hand it to what lies under them, and may hand it to each other.
/// Whatever kinds of overlay it passes, it reaches each object once, so that two of them cannot pass it back and forth.
///
/// An overlay makes one in its click handler. When the click came from another overlay, the new one joins that one's
/// record. Main thread only.
class PassedClick {
public:
    PassedClick(const Ref<SceneObject>& overlay, Ref<PointerEvent> event);

    /// Whether another overlay handed the click to this one.
    bool IsPassedOn() const { return isPassedOn; }

    /// The same click, to be handed on in a later frame, when the pointer's own record has moved on.
    PassedClick Kept() const;

    /// What lies under the pointer, front first, but for the object that the pointer hit and those that had the click.
    std::vector<UiHit> Candidates() const;

    /// Runs the object's own click handlers, unless it had the click already. Nothing for an empty object.
    void GiveTo(const Ref<SceneObject>& object) const;

    bool HasHad(const Ref<SceneObject>& object) const;

    const Ref<PointerEvent>& Event() const { return event; }

private:
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<PointerEvent> event;
    std::shared_ptr<Objects> served;
    bool isPassedOn;
};

}  // namespace Platform
