/*
 * Turns the platform's pointer events into UI points and walks them past the registered listeners.
 * The listener list is shared by all engines and kept newest first; Remove only queues, and
 * OnUpdate takes the queued ones out, so a listener can still be called between the two. isDown
 * marks a press in progress, and OnUpdate uses it to notice a release that never arrived.
 */
#include "fishing/table/touch/touch_engine.h"

#include <boost/container/small_vector.hpp>

#include "fishing/table/space/position.h"
#include "fishing/table/ui/widgets/ui_touch_effect.h"
#include "platform/core/lasting.h"
#include "platform/input/input.h"

namespace Fish {

using namespace Platform;

namespace {

/// Small enough for a walk to take its own copy without allocating, so that a callback may change the list.
using Listeners = boost::container::small_vector<std::shared_ptr<TouchListener>, 8>;

struct Registry {
    Listeners listeners;  ///< Newest first.
    Listeners toRemove;
};

Registry& TheRegistry() {
    static Lasting<Registry> registry;
    return *registry;
}

enum class Reach { UntilSwallowed, All, AllOldestFirst };

void Tell(Reach reach, void (TouchListener::*handler)(Vec2), Vec2 ptUI) {
    Listeners listeners = TheRegistry().listeners;
    if (reach == Reach::AllOldestFirst) std::reverse(listeners.begin(), listeners.end());
    for (const auto& listener : listeners) {
        // A disabled listener is passed over before its swallow flag counts, so it blocks nobody.
        if (!listener->enable) continue;
        ((*listener).*handler)(ptUI);
        if (reach == Reach::UntilSwallowed && listener->swallow) return;
    }
}

}  // namespace

void TouchEngine::Add(std::shared_ptr<TouchListener> listener) {
    Require(listener, "The touch listener");
    Listeners& listeners = TheRegistry().listeners;
    listeners.insert(listeners.begin(), std::move(listener));
}

void TouchEngine::Remove(std::shared_ptr<TouchListener> listener) {
    TheRegistry().toRemove.push_back(std::move(listener));
}

void TouchEngine::Clear() { TheRegistry() = {}; }

void TouchEngine::OnPointerDown(const Ref<PointerEvent>& event) {
    isDown = true;
    // A further finger starts no new press for the listeners.
    if (Input::TouchCount() > 1) return;
    Tell(Reach::UntilSwallowed, &TouchListener::OnTouchBegin, Position::Screen2UI(event->position));
    UITouchEffect::colliderTouched = true;
}

void TouchEngine::OnDrag(const Ref<PointerEvent>& event) {
    Tell(Reach::UntilSwallowed, &TouchListener::OnTouchMove, Position::Screen2UI(event->position));
}

void TouchEngine::OnPointerUp(const Ref<PointerEvent>& event) {
    // While another finger is still counted, the press goes on; the last release, with a count of
    // 1, ends it.
    if (Input::TouchCount() > 1) return;
    isDown = false;
    // Swallowing does not matter here, since a listener that refused the press drops the release
    // by its own pass flag.
    Tell(Reach::AllOldestFirst, &TouchListener::OnTouchEnd, Position::Screen2UI(event->position));
}

void TouchEngine::OnPointerClick(const Ref<PointerEvent>& event) {
    Tell(Reach::All, &TouchListener::OnClick, Position::Screen2UI(event->position));
}

void TouchEngine::OnUpdate() {
    if (isDown && Input::TouchCount() == 0) {
        isDown = false;
        Tell(Reach::UntilSwallowed, &TouchListener::OnTouchEnd, Vec2(0));
    }

    // Each removal takes one entry, so a listener that was added again meanwhile stays.
    auto& [listeners, toRemove] = TheRegistry();
    // Emptying the queue first lets removals made during the loop wait for the next update.
    for (const auto& leaving : std::exchange(toRemove, {})) {
        const auto found = std::find(listeners.begin(), listeners.end(), leaving);
        if (found != listeners.end()) listeners.erase(found);
    }
}

}  // namespace Fish
