/*
 * Turns touches, mouse and keys into handler calls each time the input advances. Process follows
 * the touches first, then a hovering mouse, and sends the keys last, so a key reaches the object
 * that is selected after the touches of the same frame. State keeps a Pointer for each id between
 * frames, along with the selected object.
 */
#include "platform/ui/events/event_system.h"

#include <map>

#include "platform/core/lasting.h"
#include "platform/input/input.h"
#include "platform/ui/events/pointer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_raycaster.h"

namespace Platform::EventSystem {
namespace {

struct State {
    std::map<int, Pointer> pointers;
    Ref<SceneObject> selected;

    // Builds a Pointer only for an id that has none, so a press under way keeps its state.
    Pointer& PointerOf(int id) { return pointers.try_emplace(id, id).first->second; }
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

void Follow(const Touch& touch) {
    Pointer& pointer = TheState().PointerOf(touch.id);
    pointer.MoveTo(touch.position, touch.delta);
    if (touch.phase == TouchPhase::Began) return pointer.Press();

    pointer.Drag();
    if (!touch.IsOver()) return;
    // The flag is true only for a touch that ended, not for one that is over in another way.
    pointer.Release(touch.phase == TouchPhase::Ended);
    // The mouse can go on hovering after its button rises, so its pointer stays, while that of a
    // finger leaves and is dropped.
    if (touch.id == kMouseTouch) return;
    pointer.Leave();
    TheState().pointers.erase(touch.id);
}

void FollowMouse() {
    Pointer& mouse = TheState().PointerOf(kMouseTouch);
    // While there are touches, moving is left to Follow.
    if (Input::TouchCount() == 0) mouse.MoveTo(Input::PointerPosition(), Input::PointerDelta());
    if (Input::WheelDelta() != Vec2(0)) mouse.Scroll(Input::WheelDelta());
}

Vec2 DirectionOf(Key key) {
    // Right gives (1, 0) and Down gives (0, -1). Any other key gives zero, which SendKeys skips.
    return Vec2((key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down));
}

void SendKeys() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        if (DirectionOf(stroke.key) == Vec2(0)) continue;
        const auto move = Make<UiEvent>();
        move->direction = DirectionOf(stroke.key);
        // The selection is read anew for each stroke, so the next one follows a handler that moved
        // it.
        Run(Selected(), &MoveHandler::OnMove, move);
    }
    if (Input::KeyWentDown(Key::Enter)) Run(Selected(), &SubmitHandler::OnSubmit, Make<UiEvent>());
    if (Input::KeyWentDown(Key::Back)) Run(Selected(), &CancelHandler::OnCancel, Make<UiEvent>());
}

void Process() {
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (Input::PointerHovers()) FollowMouse();
    SendKeys();
}

// Handlers only wait to be called, so there is no first use at which to join the frame.
[[maybe_unused]] const bool kIsListening = (Input::OnAdvanced() += &Process, true);

}  // namespace

std::vector<UiHit> RaycastAll(Vec2 screenPoint) {
    std::vector<UiHit> hits;
    for (const auto& hit : RaycastGraphics(screenPoint)) hits.push_back({hit.graphic->Node(), hit.camera});
    return hits;
}

// A handle whose object is gone tests false and comes back as plain null.
Ref<SceneObject> Selected() { return TheState().selected ? TheState().selected : nullptr; }

void Select(const Ref<SceneObject>& object) {
    Ref<SceneObject>& selected = TheState().selected;
    if (selected == object) return;
    const auto event = Make<UiEvent>();
    // The new object is stored before the old one hears of it, so a deselect handler already sees
    // the new selection and may change it.
    Run(std::exchange(selected, object), &DeselectHandler::OnDeselect, event);
    // A handler of the old one may have selected something else by now.
    if (selected == object) Run(object, &SelectHandler::OnSelect, event);
}

}  // namespace Platform::EventSystem
