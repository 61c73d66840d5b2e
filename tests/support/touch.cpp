/*
 * Injects input events and runs frames after each one, so the UI can handle an event before the
 * next is sent. Taps, drags and key strokes are built from these single steps.
 */
#include "support/touch.h"

#include "platform/ui/canvas.h"
#include "support/frames.h"

namespace Testing {

using namespace Platform;

namespace {

void Send(InputEvent event) {
    Input::Inject(std::move(event));
    RunFrames();
}

}  // namespace

Vec2 ScreenPointOf(const Ref<SceneObject>& object) {
    // Brings the canvases up to date first, so that the rectangle read below is current.
    Canvas::UpdateAll();
    const Vec3 middle = object->ToWorld(Vec3(RectTransform::Of(object)->GetRect().Center(), 0));
    return RectTransform::WorldToScreen(middle, Canvas::Above(object)->EventCamera());
}

void PressAt(Vec2 point, int finger) { Send(TouchInput{TouchInput::Action::Press, point, finger}); }
void MoveTo(Vec2 point, int finger) { Send(TouchInput{TouchInput::Action::Move, point, finger}); }
void ReleaseAt(Vec2 point, int finger) { Send(TouchInput{TouchInput::Action::Release, point, finger}); }

void Tap(Vec2 point) {
    PressAt(point);
    ReleaseAt(point);
}

void Drag(Vec2 from, Vec2 to, int frames) {
    PressAt(from);
    // With 10 frames the moves go to 0.1 up to 0.9 of the way, and the release itself lands on
    // `to`. With 1 there is no move.
    for (int frame = 1; frame < frames; ++frame) MoveTo(Lerp(from, to, float(frame) / frames));
    ReleaseAt(to);
}

void PressKey(Key key) {
    Send(KeyInput{key, true});
    Send(KeyInput{key, false});
}

void TypeText(std::string_view text) { Send(TextInput{std::string(text)}); }

}  // namespace Testing
