/*
 * Sends simulated touches to a TouchEngine on an image that covers the canvas, and compares what
 * its listeners write down. Listeners add a line to the shared list of heard events, and taking
 * the list empties it, so a check sees just what happened since the last one. The tests settle who
 * gets a touch, what swallowing and refusing mean, and when added and removed listeners take
 * effect.
 */
#include "support/touch.h"

#include "fishing/table/table_test.h"
#include "fishing/table/touch/touch_engine.h"
#include "fishing/table/ui/widgets/ui_touch_effect.h"
#include "support/ui_scene.h"

namespace Testing {
namespace {

class TableTouches : public TableTest {
protected:
    TableTouches() {
        table.canvas->AddComponent<GraphicRaycaster>();
        cover = AddAt<Image>(table.canvas, {0, 0, 1136, 640})->Node();
        cover->AddComponent<TouchEngine>();
    }

    std::shared_ptr<TouchListener> Listen(const std::string& name, bool accepts = true) {
        // The inner function copies the name, because the listener lives on after Listen has
        // returned. It logs the x in UI units, so a touch at 468 is heard as 468 - 568 = -100.
        const auto note = [this, name](const char* what) {
            return [=, this](Vec2 pt) { heard.push_back(fmt::format("{} {} {}", name, what, pt.x)); };
        };
        const auto listener = std::make_shared<TouchListener>();
        // The comma logs the touch first and then returns whether the listener accepts it.
        listener->onTouchBegin = [=](Vec2 pt) { return note("down")(pt), accepts; };
        listener->onTouchMove = note("move");
        listener->onTouchEnd = note("up");
        listener->onClick = note("click");
        TouchEngine::Add(listener);
        return listener;
    }

    Texts Heard() { return std::exchange(heard, {}); }

    const Vec2 left{468, 320};
    const Vec2 right{668, 320};
    Ref<SceneObject> cover;
};

TEST_F(TableTouches, GoToTheNewestListenerFirstUntilOneSwallows) {
    Listen("old");
    const auto middle = Listen("new");
    Listen("off")->enable = false;
    Tap(left);
    // Presses and clicks go to the newest listener first, releases to the oldest. The disabled one
    // hears nothing.
    EXPECT_EQ(Heard(), (Texts{"new down -100", "old down -100", "old up -100", "new up -100", "new click -100",
                              "old click -100"}));
    EXPECT_TRUE(UITouchEffect::colliderTouched);

    middle->swallow = true;
    Drag(left, right, 1);
    // Swallowing keeps the press, and with it the move and release, from the older listener, but
    // the click still reaches it.
    EXPECT_EQ(Heard(), (Texts{"new down -100", "new move 100", "new up 100", "new click 100", "old click 100"}));

    Listen("refusing", false)->swallow = true;
    PressAt(left);
    MoveTo(right);
    // A listener that refuses the press gets no moves, and because it swallows, the others don't
    // hear of the press either.
    EXPECT_EQ(Heard(), Texts{"refusing down -100"});
}

TEST_F(TableTouches, IgnoreASecondFingerAndEndALostPress) {
    Input::SetMultiTouch(true);
    // A listener may leave a callback empty.
    Listen("a")->onClick = nullptr;
    PressAt(left, 0);
    PressAt(right, 1);
    ReleaseAt(right, 1);
    EXPECT_EQ(Heard(), Texts{"a down -100"});

    // The release happens while the engine is inactive and goes unseen. Once active again it must
    // end the press itself, with a point of 0 in place of the real one.
    cover->SetActive(false);
    ReleaseAt(left, 0);
    cover->SetActive(true);
    Pass(0.5);
    EXPECT_EQ(Heard(), Texts{"a up 0"});
}

TEST_F(TableTouches, ListenersLeaveWithTheNextFrameOrTheGame) {
    const auto leaving = Listen("leaving");
    const auto back = Listen("back", false);
    TouchEngine::Remove(leaving);
    TouchEngine::Remove(back);
    // Adding the listener again before the next frame cancels its removal.
    TouchEngine::Add(back);
    Pass(0.25);
    Tap(left);
    EXPECT_EQ(Heard(), (Texts{"back down -100", "back click -100"}));

    // A removal still waiting when the engine is cleared must not strike the listener once it is
    // added again.
    TouchEngine::Remove(leaving);
    TouchEngine::Clear();
    TouchEngine::Add(leaving);
    Pass(0.25);
    PressAt(left);
    EXPECT_EQ(Heard(), Texts{"leaving down -100"});
}

}  // namespace
}  // namespace Testing
