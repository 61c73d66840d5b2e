/*
 * Checks the popup layer: how windows are stacked, announced, queued, closed by the back key and
 * reported when the newcomer shop opens. The fixture writes small templates into a temporary
 * package and sets up the layer with its canvas, after which the tests open popups by name. An
 * open popup is known by its folder and name joined with an underscore, and much of what follows
 * checks that this record agrees with the objects in the scene.
 */
#include "fishing/shell/account/role_data.h"
#include "fishing/table/ui/popup/back_key.h"
#include "fishing/table/ui/popup/ui_popup.h"
#include "fishing/table/ui/popup/window_base.h"
#include "kit_test.h"
#include "support/dev_server.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

struct Popups : KitTest {
    // The templates must be written before the package is opened, and the canvas must be in place
    // before the popup component is added to the layer.
    Popups() {
        Write("low", R"("UIPopupProperty": {"order": -1, "depth": 2})");
        Write("plain", "");
        Write("touch_effect", R"("UIPopupProperty": {"order": 9})");
        Write("window", R"("WindowBase": {})");
        fish.Open();
        InitAssets();
        SceneObject::Create("canvas", layer);
        layer->AddComponent<UIPopup>();
        RunFrames();
    }

    void Write(std::string_view name, std::string_view components) {
        // The doubled braces are literal ones for fmt. All templates carry the same inner name, so
        // only the file name tells them apart.
        fish.Write(fmt::format("Assets/GameRes/UIPanel/Template/base/{}.template", name),
                   fmt::format(R"({{"name": "popup", "components": {{{}}}}})", components));
    }

    static Node Open(const std::string& name, bool once = false) { return UIPopup::Load("ui_base", name, once); }

    TestPackage fish{Game::FishPackageName};
    Node layer = SceneObject::Create("UIManager");
};

TEST_F(Popups, StackByOrderThenByArrivalEachBehindTheDepthsBeforeIt) {
    // They are opened out of order on purpose: 9, the default twice, then -1.
    const Node top = Open("touch_effect"), first = Open("plain"), second = Open("plain"), low = Open("low");
    const std::vector<Node> children = UIPopup::inst()->canvas->Children();
    EXPECT_TRUE((children == std::vector{low, first, second, top}));
    std::vector<float> depths;
    for (const Node& child : children) depths.push_back(child->LocalPosition().z);
    // A popup's z is minus the sum of the depths before it. The lowest takes 2 and a plain one 1,
    // which gives 0, -2, -3 and -4.
    EXPECT_EQ(depths, (std::vector<float>{0, -2, -3, -4}));
    // Four are open but three are counted: the touch effect is left out.
    EXPECT_EQ(UIPopup::GetListViewCount(), 3);
}

TEST_F(Popups, AnnounceOpeningAndClosingButNotARefusedDuplicate) {
    Hear({Events::UI_POPUP_WINDOW, Events::UI_POPUP_CLOSE, Events::UI_POPUP_CLEAR});
    Open("touch_effect");
    const Node low = Open("low"), plain = Open("plain");
    EXPECT_EQ(TakeHeard().back(), "UI_POPUP_WINDOW ui_base plain");
    // A plain one is open, so the request for a single instance returns null, and the next check
    // shows that it announced nothing.
    EXPECT_FALSE(Open("plain", true));

    DestroyNow(low);
    EXPECT_EQ(TakeHeard(), Texts{"UI_POPUP_CLOSE ui_base_low"});
    DestroyNow(plain);
    // With the last counted popup gone the layer reports itself clear, before the close event and
    // although the touch effect is still there.
    EXPECT_EQ(TakeHeard(), (Texts{"UI_POPUP_CLEAR", "UI_POPUP_CLOSE ui_base_plain"}));

    // Opening is announced before the template is looked up, so even a missing one sends the
    // event.
    EXPECT_FALSE(UIPopup::Load("effect", "missing"));
    EXPECT_EQ(TakeHeard(), Texts{"UI_POPUP_WINDOW effect missing"});
    EXPECT_EQ(UIPopup::GetListViewCount(), 0);

    DestroyNow(layer);
    EXPECT_FALSE(Open("plain"));
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_touch_effect"));
}

TEST_F(Popups, KeepOneThatIsOpenedAgainInTheFrameOfAClear) {
    const Node old = Open("plain");
    UIPopup::Clear();
    // Asking for a single instance right after the clear must succeed, and the old popup's end
    // must not take the new one's record with it, since both share a key.
    const Node fresh = Open("plain", true);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(UIPopup::CheckViewExist("ui_base_plain"));
    DestroyNow(fresh);
    EXPECT_FALSE(UIPopup::CheckViewExist("ui_base_plain"));
}

TEST_F(Popups, OpenPostsHighestFirstAndOneForEachOpeningOfTheGate) {
    Hear({Events::UI_POPUP_WINDOW});
    UIPopup::Post("ui_base", "low", 1);
    // Equal priorities keep the order of posting, so this one comes before "window". A post with
    // an action runs the action instead of opening a popup.
    UIPopup::Post("ui_base", "plain", 5);
    UIPopup::Post("ui_base", "window", 5, Note("action"));
    for (const char* expected : {"UI_POPUP_WINDOW ui_base plain", "action", "UI_POPUP_WINDOW ui_base low"}) {
        // Three frames pass, yet only one post may come out until PostNext is set again.
        RunFrames(3);
        EXPECT_EQ(TakeHeard(), Texts{expected});
        UIPopup::PostNext = true;
    }
}

TEST_F(Popups, ComeFromTheMiniPackageWithAHandleThatGoesWithThem) {
    TestPackage mini(Game::MiniGamesPackageName);
    mini.Write("Assets/Dice/board.template", R"({"name": "x", "position": [3, 4, 0]})").Open();
    EXPECT_FALSE(UIPopup::LoadFromMiniPackage("Assets/Dice", "missing"));
    // The folder has to be given from the package's root, including "Assets".
    EXPECT_FALSE(UIPopup::LoadFromMiniPackage("Dice", "board"));

    const Node board = UIPopup::LoadFromMiniPackage("Assets/Dice", "board");
    // The node is named after the template's file, not after the "x" inside it.
    EXPECT_EQ(board->Path(), "UIManager/canvas/board");
    EXPECT_TRUE(UIPopup::CheckViewExist("Assets/Dice_board"));
    // Copied out first, so that it can still be asked once the popup and its watcher are
    // destroyed.
    const auto handle = board->Get("HandleWatch")->GetComponent<AutoReleaseHandle>()->Handle;
    DestroyNow(board);
    EXPECT_FALSE(handle->IsValid());
}

TEST_F(Popups, ReportTheWayToTheNewcomerShopNewestFirst) {
    LocalServer server;
    RoleData::privacyChecked = true;
    constexpr char kShop[] = "ui_shop_newer_newer_shop";
    // Ordinary openings are only remembered. The shop's opening sends the report, which is why the
    // server is expected to count one.
    for (int opening = 1; opening <= 11; ++opening) UIPopup::BIShopOpen(fmt::format("ui_base_{}", opening));
    UIPopup::BIShopOpen(kShop);
    // The last ten openings: the shop, then the eleventh back to the third.
    std::string way = fmt::format(R"("{}")", kShop);
    for (int opening = 11; opening >= 3; --opening) way += fmt::format(R"(,"ui_base_{}")", opening);
    ASSERT_TRUE(RunUntil([&] { return server.Control("count bilog5") == "1"; }, 15));
    // The closing bracket is part of the search, so a list longer than ten entries would not
    // match.
    EXPECT_TRUE(Contains(server.Control("analytics 123302"), R"("proj_pool":"lobby","proj_param01":[)" + way + "]"));

    Game::playing = true;
    UIPopup::BIShopOpen(kShop);
    ASSERT_TRUE(RunUntil([&] { return server.Control("count bilog5") == "2"; }, 15));
    EXPECT_TRUE(Contains(server.Control("analytics 123302"), R"("proj_pool":"table")"));
}

TEST_F(Popups, CloseByTheBackKeyFromTheNewestWindowThatIsLeft) {
    Hear({Events::AUDIO_PLAY_EFFECT});
    BackKey::RegisterBackKey(Note("leave"));
    const Node a = Open("window"), b = Open("window"), c = Open("window");
    EXPECT_EQ(TakeHeard(), Texts(3, "AUDIO_PLAY_EFFECT window_show"));
    // Destroying a window directly plays no closing sound and takes it out of the back key's
    // order, so the key goes from c straight to a.
    DestroyNow(b);

    PressKey(Key::Back);
    EXPECT_TRUE(a && !c);
    PressKey(Key::Back);
    EXPECT_FALSE(a);
    // The handler registered first is reached last and stays registered, so it answers both
    // remaining presses.
    PressKey(Key::Back);
    PressKey(Key::Back);
    EXPECT_EQ(heard, (Texts{"AUDIO_PLAY_EFFECT window_hide", "AUDIO_PLAY_EFFECT window_hide", "leave", "leave"}));
}

TEST_F(Popups, LeaveTheBackKeyDeadOnADestroyedTargetAndGoneAfterATearDown) {
    const Node window = Open("window");
    const auto stale = Open("window")->GetComponent<WindowBase>();
    DestroyNow(stale->Node());
    // The callback's target is already destroyed. Being the newest entry it still takes the key
    // press, so the open window below neither closes nor plays a sound.
    BackKey::RegisterBackKey({stale.Get(), &WindowBase::CloseWindow});
    Hear({Events::AUDIO_PLAY_EFFECT});
    PressKey(Key::Back);
    EXPECT_TRUE(window && heard.empty());

    DestroyNow(Scene::Find("BackKey"));
    // A window that goes after the back key object must not bring that object back while it
    // withdraws its handler.
    DestroyNow(window);
    EXPECT_FALSE(Scene::Find("BackKey"));
}

}  // namespace
