/*
 * Drives UIManager and the window classes and checks what a window goes through: hooks, reuse,
 * sorting orders, backgrounds, cameras, preloading and destruction. Most tests register templates
 * with AddWindow, call Start, then open windows; the registering has to come first because Start
 * writes the registry out. Hooks and listeners append words to one shared string and Told takes
 * them out, so the order of the words is the order of the calls. The tests of UIDepth and of
 * UIBase alone build bare scene objects and need no fixture.
 */
#include "framework/core/timer.h"
#include "framework/core/util.h"
#include "framework/events/events.h"
#include "framework/events/notification.h"
#include "framework/ui/host_ui_base.h"
#include "framework/ui/ui_depth.h"
#include "framework/ui/ui_dialog_ani.h"
#include "platform/core/describe.h"
#include "platform/scene/destruction.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"
#include "window_test.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using Testing::RunFrames, Testing::RunSeconds;

namespace {

std::string story;

// Leaves the string empty, so an expectation covers just what happened since the previous call.
std::string Told() { return std::exchange(story, {}); }

// Hooks that call the base do so before adding their word. OnShow also looks at the parent, so a
// window shown before it is placed in the tree would tell "show-unplaced" and fail the comparison.
class Telling : public HostUIBase {
    void OnCreate() override { HostUIBase::OnCreate(), story += "create "; }
    void OnEnable() override { HostUIBase::OnEnable(), story += "enable "; }
    void OnStart() override { story += "start "; }
    void OnShow() override { story += Node()->Parent() ? "show " : "show-unplaced "; }
    void SetParam(const Value& objs) override { story += "param:" + objs.ToString() + " "; }
    void OnDisable() override { HostUIBase::OnDisable(), story += "disable "; }
    void OnDestroy() override { HostUIBase::OnDestroy(), story += "destroy "; }
};

const Bindings kBindings([] { Describe<Telling, HostUIBase>("Telling"); });

// A fragment without outer braces, because AddTemplate puts it inside the "components" object.
constexpr char kPopUp[] = R"("UIBase": {"uiType": "PopUpUI"})";
constexpr char kItem[] = R"("UIBase": {})";

using Windows = Testing::WindowTest;

int OrderOf(const Ref<SceneObject>& object) { return object->GetComponent<Canvas>()->SortingOrder(); }
int OrderOf(const Ref<UIBase>& window) { return OrderOf(window->Node()); }

TEST_F(Windows, RunTheirHooksInOrderAndAreReusedUntilDestroyed) {
    AddWindow("Shop", R"("Telling": {"uiType": "NormalUI"})");
    Start();
    Notification::Listen(Events::EVENT_WINDOW_STATE_CHANGE_LUA_MAIN,
                         [](Args args) { story += args[0].As<bool>() ? "shown " : "hidden "; });
    const auto open = [&](const Value& parameter) {
        // The parameter goes in after the callback, and the returned guid is what CancelOpenUI
        // takes later.
        std::string guid = UIManager::OpenUIAsyn(
            "Shop", [](const Window&) { story += "callback "; }, parameter);
        FinishLoads();
        return guid;
    };

    const std::string guid = open(1);
    // The parameter arrives after the window is shown and before the callback; OnStart comes last.
    EXPECT_EQ(Told(), "create enable show shown param:1 callback start ");
    // Opening a window that is already open keeps its guid and hands over the new parameter, with
    // no second show and no callback.
    EXPECT_EQ(open(2), guid);
    EXPECT_EQ(Told(), "param:2 ");

    UIManager::CloseUI("Shop");
    // The window is hidden by now, so this second close adds no word.
    UIManager::CloseUI(UIManager::GetHideUI("Shop"));
    EXPECT_EQ(Told(), "hidden disable ");
    // Reopening wakes the hidden instance: no create, no start, and no param either, since the
    // value is empty.
    EXPECT_EQ(open({}), guid);
    EXPECT_EQ(Told(), "enable show shown callback ");

    // The guid also cancels a window that is already open. The manager forgets it at once, while
    // its last hooks are checked after a frame.
    UIManager::CancelOpenUI(guid);
    EXPECT_FALSE(UIManager::IsExitUI("Shop"));
    RunFrames();
    EXPECT_EQ(Told(), "hidden disable destroy ");

    UIManager::OpenUIAsyn("Shop");
    // No frame has run yet, hence no start, and no callback was given.
    EXPECT_EQ(Told(), "create enable show shown ") << "a loaded template opens inside the call";
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(Windows, ThatAreNoLongerWantedWhenTheyLoadAreDiscarded) {
    for (const char* name : {"Twice", "Closed", "Cancelled", "Orphan"}) AddWindow(name, kPopUp);
    // Has a registry entry but no template of its own, unlike "Unknown", which has no entry at
    // all.
    registry["NoTemplate"] = kLastInLine;
    Start();

    int callbacks = 0;
    const auto count = [&](const Window&) { ++callbacks; };
    for (const char* name : {"Twice", "Twice", "Closed", "NoTemplate", "Unknown"}) UIManager::OpenUIAsyn(name, count);
    // Closing, cancelling and destroying the parent all happen while the loads are pending, so the
    // results have to be dropped on arrival.
    UIManager::CloseUI("Closed");
    UIManager::CancelOpenUI(UIManager::OpenUIAsyn("Cancelled", count));
    const auto parent = SceneObject::Create();
    UIManager::OpenUIToParent("Orphan", parent, count);
    DestroyNow(parent);
    FinishLoads();

    // Of all these requests just one calls back: "Twice" was asked for two times but yields one
    // window.
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(root->GetComponentsInChildren<UIBase>(true), ElementsAre(UIManager::GetOpenUI("Twice")));
    // "Twice" belongs here too, as its surplus request ends like a failed one. The tag count must
    // return to 0, or a request would still count as pending.
    for (const std::string name : {"Twice", "Closed", "Cancelled", "NoTemplate"}) {
        EXPECT_THAT(logged.Infos(), testing::Contains(HasSubstr("[" + name + "] 界面创建失败")));
        EXPECT_EQ(UIManager::GetOpenAsyncTagCount(name), 0);
    }
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("[Unknown] 不存在该界面路径配置")));
}

TEST_F(Windows, AreNumberedWithinTheirLayerAndCarryWhatIsInsideThem) {
    AddWindow("Pop", R"("UIBase": {"uiType": "PopUpUI", "uiCountProperty": "Duplicate", "distance": 7})",
              R"({"name": "glow", "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 105}}})");
    AddWindow("Scenery", R"("UIBase": {"uiType": "SceneBg"})");
    Start();
    const Window first = Open("Pop"), second = Open("Pop"), third = Open("Pop");
    const auto orders = [&] { return std::array{OrderOf(first), OrderOf(second), OrderOf(third)}; };

    // Windows of one layer stand 100 apart, which leaves room for the canvases inside them.
    EXPECT_THAT(orders(), ElementsAre(2000, 2100, 2200));
    // The depth fits 55000 minus ten times the order, minus the distance: 55000 - 22000 - 7.
    EXPECT_EQ(third->Node()->LocalPosition().z, 33000 - 7);
    // The template's 105 keeps its remainder by 100, which is added to the window's order: 2200 +
    // 5.
    EXPECT_EQ(OrderOf(third->Node()->Get("glow")), 2205);

    UIManager::CloseUI(second);
    // Closing leaves a gap; the others are not renumbered at that point.
    EXPECT_EQ(OrderOf(third), 2200);
    EXPECT_TRUE(Open("Pop") == second);
    // The reopened window goes on top with 2200 and the third moves down into the gap at 2100,
    // taking its inner canvas along to 2105.
    EXPECT_THAT(orders(), ElementsAre(2000, 2200, 2100));
    EXPECT_EQ(OrderOf(third->Node()->Get("glow")), 2105);
    EXPECT_TRUE(UIManager::GetLastUI(UIType::PopUpUI) == second);
    EXPECT_EQ(OrderOf(Open("Scenery")), 0);
    // A layer that no window has used throws, whereas one that was used and emptied gives a null
    // reference, as the sweep test below shows.
    EXPECT_THROW(UIManager::GetLastUI(UIType::ItemUI), KeyError);
}

TEST(WindowDepth, CarriesTheWindowsOrderIntoTheCanvasesItHolds) {
    const auto screen = SceneObject::Create("screen");
    screen->AddComponent<Canvas>();
    const auto window = SceneObject::Create("window", screen);
    // The window gets no canvas here by hand, yet OrderOf reads one from it, so UIDepth has to
    // bring it.
    const auto depth = window->AddComponent<UIDepth>();
    const auto inner = [&](const char* name, bool overrides, bool active) {
        const auto canvas = SceneObject::Create(name, window)->AddComponent<Canvas>();
        canvas->SetOverrideSorting(overrides);
        canvas->SetSortingOrder(2105);
        canvas->Node()->SetActive(active);
        return canvas;
    };
    const auto glow = inner("glow", true, true), hidden = inner("hidden", true, false);
    const auto plain = inner("plain", false, true);
    const auto orders = [&] { return std::array{OrderOf(window), glow->SortingOrder(), hidden->SortingOrder()}; };

    // The first value is taken off the depth, the second is added to the inner canvases: 3000 +
    // 2105 % 100 + 7 = 3012. The inactive canvas must follow as well, or it would appear at a
    // stale order.
    depth->setCustomValue(5, 7);
    depth->Order = 3000;
    RunFrames();
    EXPECT_THAT(orders(), ElementsAre(3000, 3012, 3012));
    EXPECT_EQ(plain->SortingOrder(), 2105) << "a canvas that sorts with its parent is left alone";
    EXPECT_EQ(window->LocalPosition().z, 55000 - 30000 - 5);

    // With keepPos the depth stays as it was, although an order of 4000 would otherwise move it.
    // DirectSetOrder gives the overriding canvases the bare order, without remainder or custom
    // value.
    depth->keepPos = true;
    depth->DirectSetOrder(4000);
    RunFrames();
    EXPECT_THAT(orders(), ElementsAre(4000, 4000, 4000));
    EXPECT_EQ(window->LocalPosition().z, 55000 - 30000 - 5);
}

TEST_F(Windows, ShareOneBlackBackgroundAndAreCoveredByAnOpaqueOne) {
    AddWindow("Hall", R"("UIBase": {"uiType": "NormalUI"})");
    AddWindow("Table", R"("UIBase": {"uiType": "NormalUI", "ui_effect": "OpacityBg"})");
    AddWindow("Tip", R"("UIBase": {"uiType": "PopUpUI", "ui_effect": "BlackBg"})");
    AddWindow("Guide", R"("UIBase": {"uiType": "GuideUI", "ui_effect": "BlackBg"})");
    Start();
    const auto hall = Open("Hall")->Node(), table = Open("Table")->Node();
    const auto black = root->Get("UICanvas1/AlphaBG");
    EXPECT_FALSE(black->IsActiveSelf());
    // The opaque window above moves the hall to another layer instead of hiding it, and needs no
    // black background.
    EXPECT_EQ(Layers::Name(hall->Layer()), "OutUI");
    EXPECT_EQ(Layers::Name(table->Layer()), "UI");

    Open("Guide");
    Open("Tip");
    EXPECT_TRUE(black->IsActiveSelf());
    // The one background sits 10 below the highest window that wants it, so it stays with the
    // guide although the tip opened later. Once the guide is gone it drops under the tip: 2000 -
    // 10.
    EXPECT_EQ(OrderOf(black), 2990);
    UIManager::DestroyUI("Guide");
    RunFrames();
    EXPECT_EQ(OrderOf(black), 1990);

    // The names between the bars are spared. With the table closed, nothing covers the hall and it
    // returns to its usual layer.
    UIManager::CloseAllUI("Hall|Other");
    EXPECT_FALSE(black->IsActiveSelf());
    EXPECT_EQ(Layers::Name(hall->Layer()), "UI");
    EXPECT_EQ(UIManager::GetFromScene(), "Hall");
}

TEST_F(Windows, OfAnotherCameraGetACanvasThatGoesWhenItIsEmpty) {
    AddWindow("Pop", kPopUp, R"({"name": "inner"})");
    Start();
    // The second round shows that the canvas can be made again after it was removed.
    for (int round = 0; round < 2; ++round) {
        // The fixture's scene has no UICanvas2, so this open has to create it and wake the
        // sleeping camera.
        const Window window = Open("Pop", {}, 2);
        EXPECT_EQ(window->Node()->Path(), "UIRoot/UICanvas2/Pop");
        EXPECT_EQ(Layers::Name(window->Node()->Get("inner")->Layer()), "UI2");
        EXPECT_TRUE(root->Get("UICamera2")->IsActiveSelf());

        window->DestroyUI();
        RunSeconds(0.2);
        EXPECT_FALSE(root->Find("UICanvas2"));
        EXPECT_FALSE(root->Get("UICamera2")->IsActiveSelf());
    }
}

TEST_F(Windows, CloseTheirRivalsAndComeBackFromOutOfView) {
    for (const char* name : {"A", "B"}) AddWindow(name, R"("UIBase": {"uiType": "PopUpUI", "hideOther": true})");
    AddWindow("Plain", kPopUp);
    Start();
    const Window a = Open("A"), plain = Open("Plain");
    // Closes "A", which also has hideOther in the same layer; "Plain" lacks the flag and stays.
    Open("B");
    EXPECT_FALSE(a->IsShow());
    EXPECT_TRUE(plain->IsShow());

    // Moves the window aside without closing it, so the next open finds the same instance and puts
    // it back at 0.
    UIManager::OutUI(plain);
    EXPECT_EQ(plain->Node()->LocalPosition().x, 9999);
    EXPECT_TRUE(Open("Plain") == plain);
    EXPECT_EQ(plain->Node()->LocalPosition().x, 0);
}

TEST_F(Windows, SurviveListenersThatChangeTheListsDuringASweep) {
    for (const char* name : {"A", "B", "C"}) AddWindow(name, kPopUp);
    Start();
    for (const char* name : {"A", "B", "C"}) Open(name);
    // Runs on every state change, so "B" leaves the lists while CloseUIByType is still working
    // through them.
    Notification::Listen(Events::EVENT_WINDOW_STATE_CHANGE_LUA_MAIN, [](Args) { UIManager::DestroyUI("B"); });

    UIManager::CloseUIByType(UIType::PopUpUI);
    EXPECT_THAT(UIManager::GetUIListByType(UIType::PopUpUI), IsEmpty());
    EXPECT_TRUE(UIManager::GetHideUI("A") && UIManager::GetHideUI("C") && !UIManager::IsExitUI("B"));

    Open("A");
    // Takes the whole tree away beneath the manager, whose lists must then hold no dead window.
    DestroyNow(root);
    EXPECT_FALSE(UIManager::GetLastUI(UIType::PopUpUI));
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(Windows, InstantiateWhatTheyPreload) {
    // Neither template is put in the registry, so InstantiateUI can find them just through the
    // list's preload entries.
    AddTemplate("Row", kItem);
    AddTemplate("Panel", kPopUp);
    AddWindow("List", R"("UIBase": {"uiType": "NormalUI", "preload": ["@Assets/UI/Row", "@Assets/UI/Panel"]})");
    Start();
    const Window list = Open("List");
    const Window row = list->InstantiateUI("Row");
    EXPECT_EQ(row->Name(), "Row");
    const Window another = list->InstantiateUI("Row");
    EXPECT_FALSE(another == row);

    // A closed row is handed out again; while it was open, a second request made a new one.
    UIManager::CloseUI(row);
    EXPECT_TRUE(list->InstantiateUI("Row") == row);
    EXPECT_EQ(OrderOf(list->InstantiateUI("Panel")), 2000) << "a window that was never placed still gets its order";
    EXPECT_THROW(list->InstantiateUI("Nothing"), KeyError);

    // "plain" carries no UIBase, so it survives the clearing that destroys both rows.
    const auto rows = SceneObject::Create("rows", list->Node()), plain = SceneObject::Create("plain", rows);
    for (const Window& window : {row, another}) window->Node()->SetParent(rows);
    Util::ClearUIBaseChild(rows);
    EXPECT_THAT(rows->Children(), ElementsAre(plain));
    EXPECT_FALSE(UIManager::IsExitUI("Row"));
}

TEST(WindowBase, TakesItsNameAndPolicyFromItsObjectAndReplacesATaggedMotion) {
    const auto row = SceneObject::Create("Row(Clone)")->AddComponent<UIBase>();
    EXPECT_EQ(row->UIName(), "Row");
    EXPECT_EQ(row->UniqueId(), "Row@" + std::to_string(row->Node()->InstanceId()));
    EXPECT_EQ(row->uiCountProperty, UICounts::Duplicate) << "a window that declares no layer is an item";

    std::string ended;
    const auto grow = [&](const std::string& name, float scale) {
        const auto motion = row->Sequence("pop");
        motion->Append(Tweens::Scale(row->Node(), Vec3(scale), 1));
        // The name is copied because the callback can run after this function has returned, when a
        // reference to the parameter would dangle.
        motion->OnComplete([&ended, name] { ended += name; });
        return motion;
    };
    const auto first = grow("first ", 2);
    grow("second ", 3);
    // Asking for the same tag drops the first motion unfinished: its handle turns null and its
    // callback does not run.
    EXPECT_FALSE(first);
    // Together these two calls bring the second motion to its end without a frame: scale 3 and its
    // callback run once.
    row->Sequence("pop", true);
    row->CleanTweens(true);
    EXPECT_EQ(ended, "second ");
    EXPECT_EQ(row->Node()->LocalScale(), Vec3(3));
}

TEST_F(Windows, ThatArePersistentOutlastSweepsAndAreCloned) {
    AddWindow("Kept", kItem);
    Start();
    UIManager::CreateDontDestroyUI("Kept");
    FinishLoads();
    const auto kept = UIManager::GetDotDestroyObject("Kept");
    EXPECT_TRUE(kept->IsPersistent());
    // Marks the kept original, so the same tag on the opened window shows that it was cloned from
    // it.
    kept->SetTag("marked");
    EXPECT_EQ(Open("Kept")->Node()->Tag(), "marked");

    UIManager::DestroyAllUI();
    RunFrames();
    EXPECT_TRUE(kept && !UIManager::IsExitUI("Kept"));

    // Unlike DestroyAllUI, this destroys the persistent original too, and the name can no longer
    // be opened.
    UIManager::ReleaseAllMJUIs();
    RunFrames();
    EXPECT_FALSE(kept);
    EXPECT_EQ(UIManager::OpenUIAsyn("Kept"), "");
}

TEST_F(Windows, OfHostCodePopAndTakeTheirTimersAndListenersWithThem) {
    AddWindow("Dialog", R"("HostUIBase": {"uiType": "PopUpUI", "AniType": "ScaleAni"},
                           "UIObjects": {"NameList": ["ui_ok"], "ObjectList": ["ok"]})",
              R"({"name": "ok", "components": {"Button": {}}})");
    Start();
    Notification::Listen(UIDialogAni::kOpenEnded, [](Args args) { story += "popped:" + args[0].ToString(); });
    const auto dialog = Open("Dialog").As<HostUIBase>();
    // The pop overshoots, so the scale starts above 1 and settles at 1 before the check 0.3
    // seconds later.
    EXPECT_GT(dialog->Node()->LocalScale().x, 1);
    RunSeconds(0.3);
    EXPECT_EQ(Told(), "popped:Dialog");
    EXPECT_EQ(dialog->Node()->LocalScale().x, 1);

    // "ui_ok" leads to the child "ok" because the two lists in UIObjects pair up by position.
    const auto button = dialog->GetUIComponent<Button>("ui_ok");
    dialog->BtnOnClick("ui_ok", [] { story += "click "; });
    dialog->CreateTimer(0, -1, [] { story += "timer "; });
    // Passing the dialog as the last argument ties the listener to its life.
    Notification::Listen(
        "news", [](Args) { story += "news "; }, dialog);
    // Sets off all three sources by hand, so the same call can prove both that they work and that
    // they have stopped.
    const auto stir = [&] {
        button->clicked();
        Timer::Update();
        Notification::Trigger("news");
        return Told();
    };
    EXPECT_EQ(stir(), "click timer news ");

    dialog->DestroyUI();
    RunSeconds(0.4);
    EXPECT_EQ(stir(), "");
    // The test's own handle is the last one, so no click handler, timer or listener still holds
    // the dialog.
    EXPECT_EQ(dialog->HandleCount(), 1);
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

}  // namespace
