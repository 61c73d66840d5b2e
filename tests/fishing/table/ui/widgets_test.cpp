/*
 * Drives small interface components with taps, drags and passing time, and checks what a player
 * would see or what events go out. Objects are laid out by rectangles of x, y, width and height,
 * and the points of the taps and drags are chosen from those. Components that take their settings
 * from fields get them before the first input.
 */
#include "fishing/table/ui/widgets/labels.h"
#include "fishing/table/ui/widgets/net_gm_ui.h"
#include "fishing/table/ui/widgets/scene_object_node.h"
#include "fishing/table/ui/widgets/ui_bubble_controller.h"
#include "kit_test.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/toggle.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

using Widgets = KitTest;

TEST_F(Widgets, ABubbleFollowsItsButtonClosesElsewhereAndTimesOutFromItsLastShowing) {
    const Node button = Add("button", {0, 0, 100, 100}), bubble = Add("bubble", {200, 0, 100, 100});
    const auto controller = button->AddComponent<UIBubbleController>();
    controller->triggerButton = button->AddComponent<Button>();
    controller->bubble = bubble;
    controller->autoHideDelay = 3;
    RunFrames();

    const Vec2 on(50, 50), off(600, 600);
    // The rows depend on each other, as each tap starts from the state the last one left. A second
    // tap on the button hides the bubble, and a tap elsewhere closes an open one.
    for (const auto& [point, shows] : {std::pair{off, false}, {on, true}, {on, false}, {on, true}, {off, false}}) {
        Tap(point);
        EXPECT_EQ(bubble->IsActiveSelf(), shows);
    }

    controller->ShowBubble();
    RunSeconds(2);
    // Showing it again at 2 s starts the 3 s delay afresh. At 4.9 s the bubble is still there,
    // though the first delay would have ended at 3 s, and at 5.1 s it is gone.
    controller->ShowBubble();
    RunSeconds(2.9);
    EXPECT_TRUE(bubble->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(bubble->IsActiveSelf());
}

TEST_F(Widgets, AToggleGroupRestylesItsLabelsAndAFormatterKeepsNumberForms) {
    const Node tab = Add("tab", {0, 0, 100, 100}), text = Add<RichLabel>("text", {0, 0, 100, 100}, tab);
    const auto label = text->GetComponent<Label>();
    tab->AddComponent<Toggle>();
    const auto group = canvas->AddComponent<UIToggleGroup>();
    group->normal = Color::Black();
    group->selectFontSize = 30;
    group->Refresh();
    // Only the normal colour and the selected size are set above, so 24 here and white below are
    // values the test leaves alone.
    EXPECT_TRUE(label->GetColor() == Color::Black() && label->FontSize() == 24);
    Tap(tab);
    EXPECT_TRUE(label->GetColor() == Color::White() && label->FontSize() == 30);

    const auto formatter = text->AddComponent<UITextFormatter>();
    formatter->format = "{0} {1:D2}:{2:f1}";
    formatter->Format({"剩余", 7, 2.25f});
    // D2 pads 7 to 07. The tie 2.25 rounds away from zero to 2.3, where printf would give the even
    // 2.2.
    EXPECT_EQ(label->Text(), "剩余 07:2.3");
}

TEST_F(Widgets, ATipsPointerAsksForItsPanelAndForItsEndOnlyWhenItHidesItself) {
    const Node icon = Add("icon", {0, 0, 100, 100});
    const auto pointer = icon->AddComponent<ActivityTipsPointer>();
    pointer->desc = "A chest";
    Hear({Events::ACTIVITY_TIPS_HIDE});
    EventCenter::Listen(Events::ACTIVITY_TIPS_SHOW, [&](Args args) {
        // The middle of the icon, which spans 0 to 100 both ways.
        EXPECT_EQ(args[0].As<Vec3>(), Vec3(50, 50, 0));
        heard.push_back(args[2].ToString() + " " + args[3].ToString());
    });
    Tap(icon);
    pointer->autoHide = false;
    Tap(icon);
    // The first tap, with autoHide as it stands by default, brings the request and then the end.
    // The second brings the request alone.
    EXPECT_EQ(heard, (Texts{"A chest True", "ACTIVITY_TIPS_HIDE", "A chest False"}));
}

TEST_F(Widgets, ADragOnABlockerLeavesTheListStill) {
    const Node list = Add("list", {0, 0, 400, 400}), content = Add("content", {0, 0, 900, 400}, list);
    list->AddComponent<ScrollView>()->content = RectTransform::Of(content);
    Add("blocker", {200, 0, 200, 100}, content)->AddComponent<BlockScrollDrag>();
    // Both drags go 200 to the left. This one starts inside the blocker, which covers x from 200
    // to 400 and y from 0 to 100, and the next one starts outside it.
    Drag({300, 50}, {100, 50});
    EXPECT_EQ(RectTransform::Of(content)->OffsetMin().x, 0);
    Drag({300, 300}, {100, 300});
    EXPECT_LT(RectTransform::Of(content)->OffsetMin().x, -100);
}

TEST_F(Widgets, TheDebugPanelMovesWithItsHandle) {
    for (const char* name : {"InputField", "outputField", "ButtonClear", "ButtonClose", "ButtonReduce"}) {
        Add(name, {500, 500, 20, 20});
    }
    // The other parts are not children of the handle, so they move only if the component moves
    // them.
    Add("buttonDrag", {0, 0, 100, 100})->AddComponent<NetUIDrag>();
    RunFrames();
    Drag({50, 50}, {150, 90});
    // The middle of the button starts at (510, 510), and the drag adds (100, 40).
    EXPECT_LT(glm::distance(ScreenPointOf(canvas->Get("ButtonClose")), Vec2(610, 550)), 0.01f);
}

TEST_F(Widgets, ATagIsFoundInHierarchyOrderActiveOrNot) {
    const Node hidden = Add("hidden", {}, Add("parent", {})), later = Add("later", {});
    // The tag is put on later first, so that the order of adding would give the wrong answer. In
    // the hierarchy hidden comes first, as its parent was added before later.
    for (const Node& object : {later, hidden}) object->AddComponent<SceneObjectNode>()->String = "muzzle";
    hidden->SetActive(false);
    EXPECT_TRUE(SceneObjectNode::GetNode(canvas, "muzzle") == hidden);
    EXPECT_FALSE(SceneObjectNode::GetNode(canvas, "tail"));
}

}  // namespace
