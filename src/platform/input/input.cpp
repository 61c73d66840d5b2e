/*
 * Turns queued input events into the state that callers poll each frame. `Inject` fills the queue.
 * In the input phase, `Advance` clears the last frame's moment, ages the touches and feeds events
 * to `State::Take` until one is refused or the queue is empty. A refused event opens the next
 * frame, which keeps a press apart from its release. Touch changes also go to a second queue, from
 * which `AdvanceFixedStep` builds the list for physics steps.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "platform/core/error.h"
#include "platform/core/lasting.h"
#include "platform/scene/frame_loop.h"

namespace Platform::Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Z) + 1>;

size_t Bit(Key key) { return static_cast<size_t>(key); }

/// What lasts for one frame only.
struct Moment {
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    Vec2 pointerDelta{};
    Vec2 wheel{};
    Keys keysWentDown, keysWentUp;
    std::vector<Keystroke> keystrokes;
};

void Advance();
void AdvanceFixedStep();

struct State {
    State() {
        FrameLoop::On(FramePhase::Input) += &Advance;
        FrameLoop::On(FramePhase::Physics) += &AdvanceFixedStep;
    }

    Chain<> advanced;
    std::deque<InputEvent> queue;
    Moment moment;
    std::vector<Touch> touches;
    std::vector<Touch> stepTouches;
    std::deque<Touch> unseenBySteps;
    std::optional<int> primaryTouch;
    Vec2 pointer{};
    bool pointerHovers = false;
    bool multiTouch = true;
    Keys keysDown;
    std::string composition;

    /// Each of these takes an event into the current frame, or answers false when it has to wait for the next.
    bool Take(const TouchInput& input);
    bool Take(const KeyInput& input);
    bool Take(const WheelInput& input) {
        moment.wheel += input.delta;
        return true;
    }
    bool Take(const TextInput& input) {
        moment.keystrokes.push_back({.text = input.text});
        composition.clear();
        return true;
    }
    bool Take(const CompositionInput& input) {
        composition = input.text;
        return true;
    }

    void Press(const TouchInput& input);
    void MovePointer(const TouchInput& input);
};

// Built on first use, which is also when the two frame hooks are added.
State& TheState() {
    static Lasting<State> state;
    return *state;
}

void State::MovePointer(const TouchInput& input) {
    moment.pointerDelta += input.position - pointer;
    pointer = input.position;
    pointerHovers = input.id == kMouseTouch;
}

void State::Press(const TouchInput& input) {
    // An ignored finger is not listed, so its later moves and its release match no touch and are
    // dropped.
    if (!multiTouch && !touches.empty()) return;
    touches.push_back({.id = input.id, .position = input.position});
    // The primary touch keeps its role until it ends. If it lifts while another finger is held,
    // that finger is not promoted; the next new touch takes over.
    if (primaryTouch) return;
    primaryTouch = input.id;
    moment.pointerWentDown = true;
    MovePointer(input);
    // The jump from the pointer's old place to the new touch is not a movement, so it must not
    // show as one.
    moment.pointerDelta = {};
}

bool State::Take(const TouchInput& input) {
    using enum TouchInput::Action;
    const auto touch = std::ranges::find(touches, input.id, &Touch::id);
    if (touch == touches.end()) {
        // If finger 0 lifts and finger 1 lands at once, the landing waits a frame. Otherwise the
        // pointer would go up and down in the same one.
        if (moment.pointerWentUp) return false;
        if (input.action == Press) this->Press(input);
        if (input.action == Move && input.id == kMouseTouch && !primaryTouch) MovePointer(input);
        return true;
    }
    // A touch takes nothing more in the frame in which it begins or ends. With a press and release
    // queued together, frame 1 shows Began, frame 2 shows Ended, and `Age` removes the touch in
    // frame 3.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    const bool ends = input.action == Release || input.action == Cancel;
    if (input.position != touch->position) touch->phase = TouchPhase::Moved;
    if (ends) touch->phase = input.action == Release ? TouchPhase::Ended : TouchPhase::Cancelled;
    touch->delta += input.position - touch->position;
    touch->position = input.position;

    if (primaryTouch == input.id) {
        MovePointer(input);
        if (ends) primaryTouch.reset();
        moment.pointerWentUp = ends;
    }
    return true;
}

bool State::Take(const KeyInput& input) {
    const size_t bit = Bit(input.key);
    if (input.pressed != keysDown[bit]) {
        // A key changes at most once a frame, so a quick tap is down in one frame and up in the
        // next. A repeat changes no state and only adds a keystroke.
        if (moment.keysWentDown[bit] || moment.keysWentUp[bit]) return false;
        (input.pressed ? moment.keysWentDown : moment.keysWentUp).set(bit);
        keysDown[bit] = input.pressed;
    }
    if (input.pressed) {
        moment.keystrokes.push_back(
            {.key = input.key, .shift = keysDown[Bit(Key::Shift)], .control = keysDown[Bit(Key::Control)]});
    }
    return true;
}

void Age(std::vector<Touch>& touches) {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void Advance() {
    State& state = TheState();
    state.moment = {};
    Age(state.touches);
    // Stopping at the first refusal keeps events of different kinds in order. The queue cannot
    // stall: with the moment cleared and the touches aged, the first event is always taken.
    while (!state.queue.empty() && std::visit([&](const auto& input) { return state.Take(input); }, state.queue[0])) {
        state.queue.pop_front();
    }
    for (const Touch& touch : state.touches) {
        if (touch.phase != TouchPhase::Stationary) state.unseenBySteps.push_back(touch);
    }
    state.advanced();
}

void AdvanceFixedStep() {
    State& state = TheState();
    Age(state.stepTouches);
    // If Began and Ended pile up before a step, the first step shows Began and stops here, and the
    // second shows Ended. The refused change stays at the front, and those behind it wait too, so
    // order holds.
    for (; !state.unseenBySteps.empty(); state.unseenBySteps.pop_front()) {
        const Touch& change = state.unseenBySteps.front();
        const auto touch = std::ranges::find(state.stepTouches, change.id, &Touch::id);
        if (touch == state.stepTouches.end()) {
            state.stepTouches.push_back(change);
        } else if (touch->phase == TouchPhase::Began || touch->IsOver()) {
            break;
        } else {
            *touch = change;
        }
    }
}

}  // namespace

Chain<>& OnAdvanced() { return TheState().advanced; }
void Inject(InputEvent event) { TheState().queue.push_back(std::move(event)); }

// The span looks into the live list, which the next `Advance` changes; copy what has to outlast
// the frame.
std::span<const Touch> Touches() { return TheState().touches; }
std::span<const Touch> FixedStepTouches() { return TheState().stepTouches; }
int TouchCount() { return static_cast<int>(Touches().size()); }
Touch GetTouch(int index) { return At(Touches(), index); }
void SetMultiTouch(bool enabled) { TheState().multiTouch = enabled; }
bool IsMultiTouch() { return TheState().multiTouch; }

bool PointerWentDown() { return TheState().moment.pointerWentDown; }
bool PointerIsDown() { return TheState().primaryTouch.has_value(); }
bool PointerWentUp() { return TheState().moment.pointerWentUp; }
Vec2 PointerPosition() { return TheState().pointer; }
Vec2 PointerDelta() { return TheState().moment.pointerDelta; }
bool PointerHovers() { return TheState().pointerHovers; }
Vec2 WheelDelta() { return TheState().moment.wheel; }

bool KeyWentDown(Key key) { return TheState().moment.keysWentDown.test(Bit(key)); }
bool KeyIsDown(Key key) { return TheState().keysDown.test(Bit(key)); }
bool KeyWentUp(Key key) { return TheState().moment.keysWentUp.test(Bit(key)); }
std::span<const Keystroke> Keystrokes() { return TheState().moment.keystrokes; }
const std::string& Composition() { return TheState().composition; }

}  // namespace Platform::Input
