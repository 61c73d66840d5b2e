/*
 * Drives presses, drags and mouse moves through the event system and checks which objects hear of
 * them, and in which order. The small components append to one shared string, and a test compares
 * that string with the exact sequence it expects. The fixture nests an icon in a row in a list, so
 * a point such as (50, 50) lies on all three and shows how an event travels outwards from the
 * innermost object.
 */
#include "platform/ui/events/event_system.h"

#include "support/overlay_test.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Shared by the recording components below. Each call adds the object's name, the event and a
// space, so order and repeats both show in a comparison.
std::string heard;

struct Pressable : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    void OnPointerDown(const Ref<PointerEvent>&) override { heard += Name() + ".down "; }
    void OnPointerUp(const Ref<PointerEvent>&) override { heard += Name() + ".up "; }
    void OnPointerClick(const Ref<PointerEvent>&) override { heard += Name() + ".click "; }
};

struct Draggable : Component, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(const Ref<PointerEvent>&) override { heard += Name() + ".begin "; }
    void OnDrag(const Ref<PointerEvent>&) override { heard += Name() + ".drag "; }
    void OnEndDrag(const Ref<PointerEvent>&) override { heard += Name() + ".end "; }
};

struct Hoverable : Component, PointerEnterHandler, PointerExitHandler {
    void OnPointerEnter(const Ref<PointerEvent>&) override { heard += Name() + ".enter "; }
    void OnPointerExit(const Ref<PointerEvent>&) override { heard += Name() + ".exit "; }
};

struct UiEvents : OverlayTest {
    Node list = Add("list", {0, 0, 400, 400});
    Node row = Add("row", {0, 0, 200, 100}, list);
    Node icon = Add("icon", {0, 0, 100, 100}, row);
};

}  // namespace

TEST_F(UiEvents, TellClicksFromDrags) {
    row->AddComponent<Pressable>();
    const auto drags = list->AddComponent<Draggable>();
    // The press lands on the icon, which handles nothing, so the row above it hears it. Moving 5
    // is still a click. Moving 100 starts the list's drag, which takes the press from the row: the
    // up comes right after the begin, and no click follows. With the list's dragging off, x = 150
    // is still inside the 200 wide row and clicks, while 300 is outside it.
    const struct {
        bool listDrags;
        Vec2 to;
        const char* expected;
    } cases[] = {
        {true, {55, 50}, "row.down row.up row.click "},
        {true, {150, 50}, "row.down list.begin row.up list.drag list.drag list.end "},
        {false, {150, 50}, "row.down row.up row.click "},
        {false, {300, 50}, "row.down row.up "},
    };
    for (const auto& [listDrags, to, expected] : cases) {
        drags->SetEnabled(listDrags);
        Drag({50, 50}, to, 2);
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
}

TEST_F(UiEvents, EnterAndLeaveOnlyWhatTheMouseCrosses) {
    // Enters run from the innermost object outwards. At (300, 300) the mouse is still on the list,
    // so only the icon and the row are left; the list's exit waits for x = 900.
    for (const Node& object : {list, row, icon}) object->AddComponent<Hoverable>();
    MoveTo({50, 50}, kMouseTouch);
    MoveTo({300, 300}, kMouseTouch);
    MoveTo({900, 300}, kMouseTouch);
    EXPECT_EQ(heard, "icon.enter row.enter list.enter icon.exit row.exit list.exit ");
}

TEST_F(UiEvents, StopAtTheFrontButCanBePassedOn) {
    row->AddComponent<Pressable>();
    Add("cover", {0, 0, 400, 400});
    Tap({50, 50});
    EXPECT_EQ(heard, "");

    std::vector<std::string> handled;
    // The raycast returns what lies beneath the cover too, front first. Run reports whether that
    // very object had a handler: the icon yields false although its parent could take the click.
    for (const UiHit& hit : EventSystem::RaycastAll({50, 50})) {
        const bool ran = EventSystem::Run(hit.object, &PointerClickHandler::OnPointerClick, Make<PointerEvent>());
        handled.push_back(hit.object->Name() + (ran ? "!" : ""));
    }
    EXPECT_THAT(handled, ElementsAre("cover", "icon", "row!", "list"));
}

TEST_F(UiEvents, SurviveAHandlerThatDestroysItsWindow) {
    struct Closer : Component, PointerDownHandler {
        void OnPointerDown(const Ref<PointerEvent>&) override { DestroyNow(Node()->Parent()); }
    };
    // Added before Pressable so that it runs first. It destroys the list with the row inside it,
    // after which neither the row's second handler nor the list's drag may be called.
    row->AddComponent<Closer>();
    row->AddComponent<Pressable>();
    list->AddComponent<Draggable>();
    Drag({50, 50}, {150, 50});
    EXPECT_FALSE(list);
    EXPECT_EQ(heard, "");
}
