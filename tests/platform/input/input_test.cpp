/*
 * Feeds touches and system events into Input and checks what frames and fixed steps get to see.
 * Injected actions wait in a queue and are handed out over the following frames, so a press and
 * its release never share one. The last test starts further out, with SDL events that
 * Devices::Poll turns into input.
 */
#include "platform/input/input.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "platform/input/devices.h"
#include "platform/render/display.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/touch.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using Action = TouchInput::Action;

TEST(Input, GivesEachHalfOfAQuickTapItsOwnFrame) {
    // Two whole taps are queued before any frame runs. They need four frames, and a released touch
    // is still counted in the frame that reports its release, hence "1^".
    for (Action action : {Action::Press, Action::Release, Action::Press, Action::Release}) {
        Input::Inject(TouchInput{action, {10, 20}});
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += fmt::format("{}{}{} ", Input::TouchCount(), Input::PointerWentDown() ? "v" : "",
                            Input::PointerWentUp() ? "^" : "");
    }
    EXPECT_EQ(seen, "1v 1^ 1v 1^ 0 ");
}

TEST(Input, KeepsTheFirstFingerAsThePointer) {
    PressAt({10, 10}, 3);
    PressAt({90, 90}, 4);
    EXPECT_EQ(Input::TouchCount(), 2);
    // The second finger adds a touch but does not move or press the pointer, which stays with
    // finger 3 even after finger 4 is lifted.
    EXPECT_FALSE(Input::PointerWentDown());
    ReleaseAt({95, 90}, 4);
    EXPECT_TRUE(Input::PointerIsDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    // From here on a further finger is ignored while the first is down, so index 1 does not exist.
    Input::SetMultiTouch(false);
    PressAt({90, 90}, 4);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_THROW(Input::GetTouch(1), IndexError);
}

TEST(Input, ShowsATapToFixedStepsOnceAtAnyFrameRate) {
    struct Watcher : Component {
        void OnFixedStep() override {
            for (const Touch& touch : Input::FixedStepTouches()) {
                // A resting touch may be seen by several steps, depending on the frame rate, so
                // only the changes are compared.
                if (touch.phase != TouchPhase::Stationary) phases.push_back(touch.phase);
            }
        }
        std::vector<TouchPhase> phases;
    };
    // Depending on its length, a frame may hold no fixed step or several. In both cases the steps
    // together must see one beginning and one end, neither lost nor repeated.
    for (double frameSeconds : {0.004, 0.1}) {
        const auto watcher = SceneObject::Create()->AddComponent<Watcher>();
        Input::Inject(TouchInput{Action::Press, {1, 1}});
        Input::Inject(TouchInput{Action::Release, {1, 1}});
        for (int frame = 0; frame < 40; ++frame) FrameLoop::Step(frameSeconds);
        EXPECT_THAT(watcher->phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended)) << frameSeconds;
    }
}

TEST(Devices, DeliverTheMouseAsATouchEscapeAsBackAndClosingAsQuit) {
    Display::Open({.offScreen = true});
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 20}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}},
        {.type = SDL_QUIT},
    };
    // SDL copies the event into its queue, and Poll then collects it from there.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    Devices::Poll();
    RunFrames();

    ASSERT_EQ(Input::TouchCount(), 1);
    // SDL counts y from the top and Input from the bottom: 720 - 20 = 700 in a display 720 high.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 700));
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    EXPECT_TRUE(FrameLoop::IsQuitRequested());
    Display::Close();
}
