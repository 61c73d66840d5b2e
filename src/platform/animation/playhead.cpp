/*
 * Playhead::Advance moves a clock that is never wrapped and collects the clip events between its
 * old and new place; SendClipEvents calls them on an object's components. Keeping the two apart
 * lets a caller finish walking its own state before a called method can change it.
 */
#include "platform/animation/playhead.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

/// A tiny clip at a great speed must not stall the frame: the events of earlier passes are dropped.
constexpr double kMostPassesAtOnce = 100;

/// Whether the component has the method.
bool Send(const Ref<Component>& component, const ClipEvent& event) {
    const auto overloads = component->GetClass().FindMethods(event.method);
    Args arguments(std::span(&event.argument, event.argument.IsNone() ? 0 : 1));
    const Method* method = Class::Choose(overloads, arguments);
    // A method without parameters may also answer an event that carries an argument.
    if (!method) method = Class::Choose(overloads, arguments = {});
    if (method) Guard("an animation event", [&] { method->Call(component, arguments); });
    return method != nullptr;
}

}  // namespace

float Playhead::ClipTime() const {
    const double length = Length();
    // With a length of 2, a time of 5 wraps to 1, and a time of -0.5 wraps to 1.5.
    return static_cast<float>(loop ? time - std::floor(time / length) * length : Clamp(time, 0, length));
}

void Playhead::Advance(double seconds, std::vector<ClipEvent>& due) {
    // A zero step must leave `hasMoved` alone, or an event at the very start would be lost.
    if (seconds == 0 || !std::isfinite(seconds)) return;
    const double from = std::exchange(time, time + seconds);
    const bool includesStart = !std::exchange(hasMoved, true);
    if (seconds < 0 || !clip || clip->events.empty()) return;

    // A step takes in its end but not its start, so an event on the border of two steps is sent
    // once. Only the first move takes in its start as well; without that, a clip begun at 0 would
    // skip its event at 0.
    const auto wasPassed = [&](double at) {
        return includesStart ? !Clock::HasReached(at, from) : Clock::HasReached(from, at);
    };
    // The passes on either side count too, as an event may lie on the very seam.
    const double first = loop ? std::max(std::floor(from / Length()) - 1, 0.0) : 0;
    const double last = loop ? std::floor(time / Length()) + 1 : 0;
    // Counting back to zero visits the passes from early to late, which keeps `due` in order. With
    // a length of 1 and a step from 0.5 to 1.2, these are the passes 0, 1 and 2, and the time test
    // discards what lies outside the step.
    for (int back = static_cast<int>(std::min(last - first, kMostPassesAtOnce)); back >= 0; --back) {
        for (const ClipEvent& event : clip->events) {
            const double at = (last - back) * Length() + event.time;
            if (!wasPassed(at) && Clock::HasReached(time, at)) due.push_back(event);
        }
    }
}

void SendClipEvents(const Ref<SceneObject>& object, const std::vector<ClipEvent>& events) {
    for (const ClipEvent& event : events) {
        // The method called for an earlier event may have destroyed the object.
        if (!object) return;
        bool isAnswered = false;
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            // There is no early exit: each component that has the method receives the event.
            isAnswered |= component && Send(component, event);
        }
        if (!isAnswered) Log::Error("Nothing on \"{}\" takes the animation event \"{}\"", object->Name(), event.method);
    }
}

}  // namespace Platform
