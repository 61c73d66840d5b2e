/*
 * Turns SDL events into the platform's own input and frame loop calls. Poll drains the SDL queue
 * and Take sorts the events: pointer, wheel, key and text events are injected into Input, while
 * window and application events set focus, pause or quit in FrameLoop. SDL measures positions from
 * the top, Input from the bottom, so the y axis is flipped on the way in, and flipped back for the
 * caret. Text entry and the clipboard are served by separate calls.
 */
#include "platform/input/devices.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"

namespace Platform::Devices {
namespace {

using Action = TouchInput::Action;

Key KeyOf(SDL_Keycode code) {
    // SDL's letter codes are consecutive, as the letters of Key must be: SDLK_c gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    // Several codes may share one key, such as the left and right Shift; a code that is not listed
    // gives None, which Take ignores.
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},  {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},        {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},       {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
    };
    const auto* found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kKeys) ? Key::None : found->second;
}

/// A window that could not follow the screen's size, such as a maximised one, shows the screen stretched.
Vec2 PixelsPerPointIn(Uint32 windowId) {
    SDL_Window* const window = SDL_GetWindowFromID(windowId);
    // An event may name a window that SDL no longer knows; the display's general scale then stands
    // in.
    if (!window) return Vec2(Display::PixelsPerPoint());
    glm::ivec2 points(1);
    SDL_GetWindowSize(window, &points.x, &points.y);
    // The limit of 1 avoids a division by zero. A screen 1920 pixels wide in a window of 960
    // points gives 2 pixels per point.
    return Screen::Size() / Vec2(glm::max(points, 1));
}

void TakeMouse(Action action, Uint32 window, Uint32 mouse, int x, int y) {
    // SDL repeats a finger as a mouse.
    if (mouse == SDL_TOUCH_MOUSEID) return;
    const Vec2 fromTop = Vec2(x, y) * PixelsPerPointIn(window);
    // On a screen 1080 pixels high, a point 200 pixels from the top lands at y = 880.
    Input::Inject(TouchInput{action, {fromTop.x, Screen::Size().y - fromTop.y}});
}

void TakeFinger(Action action, const SDL_TouchFingerEvent& finger) {
    // A finger on a touch pad moves the mouse, and has no place on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an int and is not
    // negative.
    const int id = static_cast<int>(finger.fingerId & INT32_MAX);
    // Finger positions come as fractions of the window, so they need no point scale: y = 0.25 from
    // the top becomes 0.75 of the screen's height.
    Input::Inject(TouchInput{action, Vec2(finger.x, 1 - finger.y) * Screen::Size(), id});
}

void TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FrameLoop::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return FrameLoop::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return FrameLoop::SetPaused(true);
        // A minimised window can come back maximised as well as restored, so either one ends the
        // pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return FrameLoop::SetPaused(false);
    }
}

void Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return FrameLoop::RequestQuit();
        case SDL_WINDOWEVENT: return TakeWindowEvent(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return FrameLoop::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return FrameLoop::SetPaused(false);

        case SDL_MOUSEMOTION:
            return TakeMouse(Action::Move, event.motion.windowID, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped for both press and release, so neither half of a click
            // arrives alone.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return TakeMouse(event.button.state == SDL_PRESSED ? Action::Press : Action::Release, event.button.windowID,
                             event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEWHEEL: return Input::Inject(WheelInput{Vec2(event.wheel.x, event.wheel.y)});

        case SDL_FINGERDOWN: return TakeFinger(Action::Press, event.tfinger);
        case SDL_FINGERMOTION: return TakeFinger(Action::Move, event.tfinger);
        case SDL_FINGERUP: return TakeFinger(Action::Release, event.tfinger);

        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Uses the key code, not the scan code, so a letter follows the user's keyboard
            // layout.
            if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) {
                Input::Inject(KeyInput{key, event.key.state == SDL_PRESSED});
            }
            return;
        case SDL_TEXTINPUT: return Input::Inject(TextInput{event.text.text});
        case SDL_TEXTEDITING: return Input::Inject(CompositionInput{event.edit.text});
    }
}

}  // namespace

void Poll() {
    if (!Display::IsOpen()) return;
    // Takes the whole backlog at once, so events do not pile up from one call to the next.
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

// May be called again during an entry to follow the caret: text input is started only when
// inactive, and the area is set on each call while the display is open.
void BeginTextEntry(Vec2 caret) {
    if (!Display::IsOpen()) return;
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    // Goes from pixels above the bottom to points below the top: with a height of 1080, a caret at
    // y = 300 and 2 pixels per point, y is (1080 - 300) / 2 = 390.
    const glm::ivec2 point(Vec2(caret.x, Screen::Size().y - caret.y) / Display::PixelsPerPoint());
    SDL_Rect area{point.x, point.y, 1, 1};
    SDL_SetTextInputRect(&area);
}

void EndTextEntry() {
    if (Display::IsOpen()) SDL_StopTextInput();
    // Injected even when the display is closed, so an unfinished composition is replaced by an
    // empty one.
    Input::Inject(CompositionInput{});
}

std::string ReadClipboard() {
    // SDL hands over ownership of the text, which must be freed with SDL_free. A null result is
    // read as empty text.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WriteClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace Platform::Devices
