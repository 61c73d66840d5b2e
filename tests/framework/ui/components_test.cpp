/*
 * Puts small interface components on an overlay canvas, drives them with taps, drags, screen
 * changes and stepped time, and compares their effects with worked values. Most cases collect
 * callback words in one string, so a single comparison covers order, number and silence alike.
 * Frames are run where a component reacts later than the call that changed it.
 */
#include "framework/core/serialize_data.h"
#include "framework/core/util.h"
#include "framework/events/event_forward.h"
#include "framework/ports.h"
#include "framework/ui/dropdown_extend.h"
#include "framework/ui/empty4_raycast.h"
#include "framework/ui/object_lists.h"
#include "framework/ui/scalers.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_event_listener.h"
#include "framework/ui/ui_localize_coordinate.h"
#include "framework/ui/ui_tag_group.h"
#include "framework/ui/vibrate_manager.h"
#include "platform/core/clock.h"
#include "platform/scene/destruction.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/pop_up_list.h"
#include "platform/ui/widgets/toggle.h"
#include "support/frames.h"
#include "support/overlay_test.h"
#include "support/temp_dir.h"
#include "support/touch.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre;
using Testing::RunFrames, Testing::Tap;

namespace {

struct Components : Testing::OverlayTest {
    Callback Say(std::string word) {
        return [this, word] { said += word; };
    }

    Testing::TempData data;
    std::string said;
};

TEST_F(Components, ScalersFollowTheScreen) {
    const auto background = SceneObject::Create()->AddComponent<UIBgScaler>();
    const auto padBackground = SceneObject::Create()->AddComponent<UIBgScaler>();
    const auto special = SceneObject::Create()->AddComponent<UIBgSpecialScaler>();
    // Both backgrounds follow the one scaler on the canvas, which must exist before the frames
    // run.
    const auto scaler = background->scaler = padBackground->scaler = canvas->AddComponent<MCanvasScaler>();
    padBackground->isBasePadBg = true;

    // A background grows by the quotient of the screen's shape and that of 1664 by 752, larger
    // over smaller, so that it covers the screen. For 1920 by 1080 this is 2.2128 / 1.7778 =
    // 1.2447. The pad background differs on the two squarest screens, where it uses 1.664 instead:
    // 1.664 / 1.3333 = 1.248.
    const struct {
        int width, height;
        float match, scale, padScale;
    } cases[] = {
        {2400, 1080, 1, 1.0042734f, 1.0042734f},
        {1920, 1080, 0.3f, 1.2446809f, 1.2446809f},
        {2048, 1536, 0.3f, 1.6595744f, 1.248f},
        {1024, 770, 0.25f, 1.6638963f, 1.25125f},
        {1664, 752, 1, 1, 1},
    };
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.width);
        Screen::Resize(screen.width, screen.height);
        RunFrames();
        EXPECT_EQ(scaler->MatchWidthOrHeight(), screen.match);
        EXPECT_FLOAT_EQ(background->Node()->LocalScale().y, screen.scale);
        EXPECT_FLOAT_EQ(padBackground->Node()->LocalScale().y, screen.padScale);
        // The special scaler gives the same value on all the screens.
        EXPECT_FLOAT_EQ(special->Node()->LocalScale().x, 0.8016827f);
    }
}

TEST_F(Components, AWindowKeepsItsEdgesClearOfTheNotchAndGivesTheRoomBack) {
    Screen::Resize(2340, 1080);
    Screen::SetUnsafeMargins(120, 0, 0, 0);
    const Node node = Add("window", {0, 0, 1000, 500});
    const auto child = [&](float minX, float maxX) {
        const auto rect = RectTransform::Of(SceneObject::Create("child", node));
        // Equal anchors tie a child to one side, while 0 and 1 stretch it between both. The three
        // kinds need different corrections.
        rect->SetAnchors({minX, 0}, {maxX, 0});
        rect->SetAnchoredPosition({0, 0});
        return rect;
    };
    const auto left = child(0, 0), right = child(1, 1), stretched = child(0, 1);
    const auto layout = [&] {
        // A new rectangle has a size delta of 100, so taking it off leaves just the change.
        return std::array{left->AnchoredPosition().x, right->AnchoredPosition().x, stretched->AnchoredPosition().x,
                          stretched->SizeDelta().x - 100};
    };
    const auto window = Make<UIBase>();
    // The flag has to be set before attaching, because the window fits its children at that moment
    // and the next check runs no frame.
    window->isLiuHaiFit = true;
    node->Attach(window);
    // The left child moves in by 75 and the right one by 50. The stretched child loses both, 125,
    // and its middle shifts by half the difference, 12.5, of which the whole part 12 is kept.
    EXPECT_THAT(layout(), ElementsAre(75, -50, 12, -125));

    Screen::Resize(2400, 1080);
    RunFrames();
    // The second wide screen must not add the insets on top of those already applied.
    EXPECT_THAT(layout(), ElementsAre(75, -50, 12, -125));

    Screen::Resize(1920, 1080);
    RunFrames();
    // On a screen of ordinary shape the insets are taken back in full, which requires the window
    // to remember what it applied.
    EXPECT_THAT(layout(), ElementsAre(0, 0, 0, 0));
}

TEST_F(Components, BoundButtonsShareOneDebounceThatCountsFromTheFirstUseAndThenFromTheEndOfTheAction) {
    const Node slow = Add("slow", {0, 0, 100, 100}), quick = Add("quick", {200, 0, 100, 100});
    Util::AddButtonListener(quick, Say("replaced"));
    // A second listener replaces the first, so "replaced" must not turn up.
    Util::AddButtonListener(quick, Say("quick "));
    Util::AddButtonListener(slow, [&] {
        said += "slow ";
        // The action itself takes half a second of clock time. Counted from its start, the
        // debounce would be over when it returns.
        Clock::UseSteppedTime(Clock::UtcMilliseconds() + 500);
    });

    Testing::RunSeconds(0.1);
    Tap(quick);
    EXPECT_EQ(said, "") << "The debounce counts from the first use";
    Testing::RunSeconds(0.2);
    // The wait is over, so this tap works. The next one, on the other button, falls into the
    // debounce that starts when the slow action ends, and is dropped.
    Tap(slow);
    Tap(quick);
    Testing::RunSeconds(0.2);
    Tap(quick);
    EXPECT_EQ(said, "slow quick ");
}

TEST_F(Components, AnInvisibleGraphicCatchesAClickAndForwardsIt) {
    const Node target = Add("target", {0, 0, 100, 100}), cover = Add<Empty4Raycast>("cover", {200, 0, 100, 100});
    EventForward::Bind(cover, target, Say("success "));
    // The target has no handler yet, so nothing is forwarded and the success callback stays
    // silent.
    Tap(cover);
    target->AddComponent<Button>()->clicked += Say("target ");
    Tap(cover);
    // The binding outlives its target, and a tap must then do nothing.
    DestroyNow(target);
    Tap(cover);
    EXPECT_EQ(said, "target success ");

    const auto graphic = cover->GetComponent<Empty4Raycast>();
    // The graphic draws nothing by default yet was hit above. A number given as colour is an alpha
    // out of 255 and brings the four corners back.
    EXPECT_EQ(graphic->GetMesh().VertexCount(), 0);
    graphic->SetColor(247);
    ASSERT_EQ(graphic->GetMesh().VertexCount(), 4);
    EXPECT_FLOAT_EQ(graphic->GetMesh().Vertices()[0].color.a, 247 / 255.f);
}

TEST_F(Components, AnItemThatListensToDragsStillScrollsItsList) {
    // The content reaches from -700 to 300, its top level with the list's. The item 700 up inside
    // it therefore covers 0 to 100 on the screen, where the drags begin.
    const Node list = Add("list", {0, 0, 200, 300}), content = Add("content", {0, -700, 200, 1000}, list);
    const auto scroll = list->AddComponent<ScrollView>();
    scroll->content = RectTransform::Of(content);
    const auto item = UIEventListener::Get(Add("item", {0, 700, 200, 100}, content));
    item->OnBegin += [&](const Node& node, UIEventListener::Pointer) { said += "begin:" + node->Name(); };
    item->OnEnd += [&](const Node&, UIEventListener::Pointer) { said += " end"; };
    const float before = content->LocalPosition().y;

    Testing::Drag({100, 20}, {100, 220});
    EXPECT_EQ(said, "begin:item end");
    // Without a scroll view to hand the drag to, the item keeps it and the list stands still.
    EXPECT_EQ(content->LocalPosition().y, before);

    item->Scroll = scroll;
    Testing::Drag({100, 20}, {100, 220});
    // The drag is 200 long. The check asks for more than half of it, leaving room for what the
    // scroll view holds back.
    EXPECT_GT(content->LocalPosition().y, before + 100);
}

TEST_F(Components, APassedEventReachesWhatLiesBelowDownToTheNamedObject) {
    // Each button is added above the one before, so "middle" lies directly under the top.
    for (const char* name : {"deepest", "bottom", "middle"}) {
        Add(name, {0, 0, 100, 100})->AddComponent<Button>()->clicked += Say(name);
    }
    const Node top = Add("top", {0, 0, 100, 100});
    UIEventListener::Get(top)->OnClick +=
        [](const Node&, UIEventListener::Pointer event) { Util::PassEvent(event, "bottom"); };
    Tap(top);
    // The named object is where passing stops, and it does not get the event itself.
    EXPECT_EQ(said, "middle");
}

TEST_F(Components, TabsSwitchOnlyToAnotherTabAndOnlyWhileUnlocked) {
    // The two sizes differ from each other and from the tab's 100, so the size tells which sprite
    // was applied.
    const auto on = Make<Sprite>(Make<PixelTexture>(80, 80)), off = Make<Sprite>(Make<PixelTexture>(60, 60));
    const auto group = canvas->AddComponent<UITagGroup>();
    for (const float x : {0.f, 200.f}) {
        const Node tab = Add("tab", {x, 0, 100, 100});
        tab->AddComponent<Button>();
        const auto trigger = tab->AddComponent<UITagTriggerSprite>();
        trigger->Target = tab->GetComponent<Image>();
        trigger->SwapSprite = on;
        trigger->DefaultSprite = off;
        group->Toggles.push_back(tab->AddComponent<UITag>());
    }
    group->OnTagChange = [&](int32_t index) { said += std::to_string(index); };
    // Choosing the start tab must not report a change, though the callback is already set.
    group->SetStartToggle(0);
    RunFrames();

    const Node first = group->Toggles[0]->Node(), second = group->Toggles[1]->Node();
    // The first tab is selected already, so this tap is silent and the record holds just the
    // switch to 1.
    Tap(first);
    Tap(second);
    group->IsLock = true;
    Tap(first);
    EXPECT_EQ(said, "1");
    // The image takes the size of its sprite, here the 60 of the default one.
    EXPECT_EQ(RectTransform::Of(first)->Size(), Vec2(60));
    EXPECT_TRUE(second->GetComponent<Image>()->GetSprite() == on);
}

TEST_F(Components, ADropDownFlipsItsArrowAndTellsOfEachOpeningAndClosingOnce) {
    // The field is close to the bottom, so the list opens upward from its top edge at 60.
    const Node field = Add("field", {100, 20, 200, 40});
    const auto dropDown = field->AddComponent<DropdownExtend>();
    dropDown->listTemplate = RectTransform::Of(AddListTemplate(field));
    dropDown->AddOptions({"东", "南", "西"});
    dropDown->Arrow = Add("arrow", {0, 0, 20, 20}, field);
    dropDown->ShowFunc = Say("show ");
    dropDown->HideFunc = Say("hide ");

    Tap(field);
    EXPECT_EQ(said, "show ");
    EXPECT_EQ(dropDown->Arrow->LocalScale(), Vec3(1, -1, 1));
    // The list must sort one above the usual pop-up order.
    EXPECT_EQ(field->Get("Dropdown List")->GetComponent<Canvas>()->SortingOrder(), PopUpList::kSortingOrder + 1);

    // The lowest row is the last option, index 2. Choosing closes the list, which counts as one
    // hiding.
    Tap({200, 75});
    EXPECT_EQ(dropDown->GetValue(), 2);
    Tap(field);
    // A tap beside the list and a call to Hide must each report closing once, as a choice does.
    Tap({900, 500});
    Tap(field);
    dropDown->Hide();
    EXPECT_EQ(said, "show hide show hide show hide ");
    EXPECT_EQ(dropDown->Arrow->LocalScale(), Vec3(1));
    RunFrames();
    EXPECT_FALSE(field->Find("Dropdown List"));
}

TEST(SmallComponents, AnswerWhatTheyHoldAndLogWhatTheyLack) {
    const Testing::TempData data;
    const Testing::Logged logged;
    VAZizev::IsOutputConsole = true;
    const auto lists = SceneObject::Create("lists");
    const auto objects = lists->AddComponent<GetSceneObjectLists>();
    objects->CacheObjects = {SceneObject::Create("rock"), SceneObject::Create("rock"), {}};
    // The first rock is gone but keeps its slot. The search by name must pass over it and find the
    // second.
    DestroyNow(objects->CacheObjects[0]);
    EXPECT_TRUE(objects->GetCacheObject("rock") == objects->CacheObjects[1]);
    // An empty slot within range gives null without an error, for the log below holds only the
    // three failed lookups.
    EXPECT_FALSE(objects->GetCacheObject(2));
    const auto assets = lists->AddComponent<ObjectLists>();
    assets->CacheObjects = {objects->CacheObjects[1]};
    EXPECT_TRUE(assets->GetCacheObject(0) == objects->CacheObjects[1]);
    // The chain goes on as long as the results are null, so all three lookups run and log in this
    // order.
    EXPECT_FALSE(assets->GetCacheObject(-1) || assets->GetCacheObject(1) || assets->GetCacheObject("sand"));
    EXPECT_THAT(logged.Errors(), ElementsAre(testing::EndsWith("Not found cached game object by index: -1"),
                                             testing::EndsWith("Not found cached game object by index: 1"),
                                             testing::EndsWith("Not found cached game object by name: sand")));

    // The stored setting must be in place before Init reads it.
    SerializeData::SaveBool(SettingKeys::kVibration, false);
    const auto vibrator = VibrateManager::Instance();
    vibrator->Init();
    vibrator->DoVibrate();
    EXPECT_EQ(Device::Current().vibrations, 0);
    vibrator->IsOpenVibrate = true;
    vibrator->DoVibrate();
    EXPECT_EQ(Device::Current().vibrations, 1);
    // The fallback is true, so a false answer proves that the stored value is still there.
    EXPECT_FALSE(SerializeData::GetBool(SettingKeys::kVibration, true)) << "the switch is the scripts' to save";
}

TEST_F(Components, OnlyTheCurrentLanguageMovesAnElement) {
    FrameworkPorts::Get().config.fishingLanguage = [] { return "TW"; };
    const Node title = Add("title", {0, 0, 100, 100});
    // The first entry matches the language, but its scale of 5 is not enabled. The second enables
    // a scale but names no language. The element should move and keep its scale of 1.
    title->AddComponent<NS_SLOTS::UILocalizeCoordinate>()->localizeList = {
        {.lang = "TW", .enableAnchoredPosition = true, .anchoredPosition = {1, 2, 3}, .scale = Vec3(5)},
        {.enableScale = true, .scale = Vec3(2)}};
    RunFrames();
    EXPECT_EQ(RectTransform::Of(title)->AnchoredPosition3D(), Vec3(1, 2, 3));
    EXPECT_EQ(title->LocalScale(), Vec3(1));
}

}  // namespace
