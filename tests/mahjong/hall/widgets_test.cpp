/*
 * Exercises the hall's reusable widgets: dialogs, item cells, tabs, an object pool and a radar
 * chart. Window tests open a widget with a parameter object, act on its named nodes and read back
 * labels, visibility or the callbacks that ran. The pool test runs without a fixture, and the
 * chart has one of its own that reads vertices straight from the generated mesh. Frames are run
 * wherever starting, closing or animating takes effect later than the call.
 */
#include "mahjong/hall/sample_hall.h"
#include "mahjong/hall/widgets/base_left_tab.h"
#include "mahjong/hall/widgets/common_item_host.h"
#include "mahjong/hall/widgets/common_left_tab_host.h"
#include "mahjong/hall/widgets/mj_radar_chart.h"
#include "mahjong/hall/widgets/pool_manager.h"
#include "mahjong/hall/widgets/tip_dialog.h"
#include "mahjong/hall/widgets/toggle_child_ctrl.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;

using Widgets = SampleHall;

TEST_F(Widgets, ADialogClosesBeforeItsActionOpensTheNext) {
    int runs = 0;
    const auto askAgain = [&] { TipDialogForHost::Ask("again " + ToText(++runs), {}, {}); };
    for (const char* closer : {"ui_btn_1", "ui_btn_2", "ui_mask", "ui_button_close"}) {
        SCOPED_TRACE(closer);
        const int before = runs;
        TipDialogForHost::Ask("first", askAgain, askAgain);
        const Window first = Await("TipDialogForHost");
        Click(first->Item(closer));
        // The second click hits a dialog that is already closing and must not run the action
        // again, so the text below counts up by exactly one.
        Click(first->Item(closer));
        EXPECT_EQ(TextOf(Await("TipDialogForHost"), "ui_lab_des"), "again " + ToText(before + 1));
        // The next dialog opened under the same name, yet the old window must be gone and its
        // reference read as empty.
        EXPECT_FALSE(first);
    }
}

TEST_F(Widgets, ADialogCanInsistOnItsOneButton) {
    int runs = 0;
    TipDialogForScript::Open({"replaced", {{"a"}, {"b", [&] { runs += 100; }}}});
    const Window dialog = Await("TipDialogForScript");
    // The open window is reused, and the earlier buttons go with their text: had the old handler
    // survived, runs would include its 100. With these two flags neither the mask nor the button
    // closes the dialog.
    TipDialogForScript::Open({"stay", true, false, {{"好", [&] { ++runs; }}}});
    Click(dialog->Item("ui_mask"));
    Click(dialog->Item("ui_btn_2"));
    // Gives a pending close the chance to happen, so the check that the dialog is still there
    // means something.
    RunFrames();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(runs, 1);
    // No title was given, so the default one appears. A single button takes the second place and
    // hides the first.
    EXPECT_EQ(TextOf(dialog, "ui_title") + TextOf(dialog, "ui_lab_btn_name_2"), "提示好");
    EXPECT_FALSE(dialog->Item("ui_btn_1")->IsActiveSelf());
}

TEST_F(Widgets, AnItemCellCountsByItsConfiguration) {
    const Window cell = Open("CommonItemHost");
    // The count 12345 is shortened to 1.2万. Item 1003 adds the unit for days, 1002 reads
    // "permanent" whatever the count, and the currency and the unknown id show the plain number.
    const std::pair<const char*, const char*> cases[] = {
        {"item:1003", "1.2万天"}, {"item:1002", "永久"}, {"user:chip", "1.2万"}, {"?", "1.2万"}};
    for (const auto& [itemId, text] : cases) {
        cell->SetParam(Value(CommonItemHostData{.itemId = itemId, .count = 12345, .bg_type = 2}));
        EXPECT_EQ(TextOf(cell, "ui_text_count_2"), text);
    }
    // The same cell is used again, so nodes shown for background 2 have to be switched off and not
    // merely left alone.
    cell->SetParam(Value(CommonItemHostData{.bg_type = 3}));
    for (const char* node : {"ui_img_bg_1", "ui_img_bg_2", "ui_text_count_1", "ui_text_count_2"}) {
        EXPECT_FALSE(cell->Item(node)->IsActiveSelf()) << node;
    }
}

TEST_F(Widgets, ATabAnnouncesOnlyAChangeOfSelection) {
    std::string selected;
    Notification::Listen("EVENT_COMMON_LEFT_TAB_TOGGLE",
                         [&](Args args) { selected += args[0].As<CommonLeftTabHostData&>().index; });
    const auto group = SceneObject::Create()->AddComponent<ToggleGroup>();
    const Window a = Open("CommonLeftTabHost", Value(CommonLeftTabHostData{group, "a", "a"}));
    const Window b = Open("CommonLeftTabHost", Value(CommonLeftTabHostData{group, "a", "b"}));
    RunFrames();
    // "a" starts selected, so submitting it is silent. The first "b" announces, the second is
    // silent, and going back to "a" announces again.
    for (const Window& tab : {a, b, b, a}) tab->GetComponent<Toggle>()->OnSubmit({});
    EXPECT_EQ(selected, "ba");
    EXPECT_TRUE(b->Item("ui_text_off")->IsActiveSelf());
}

TEST_F(Widgets, TheOlderTabCallsBackAndShowsItsBadge) {
    std::vector<bool> states;
    const auto tab = Open<BaseLeftTab>(
        "CommonLeftTab5Host",
        Value(BaseLeftTab::Param{
            .isRed = true, .redNum = 0, .onSelCbFun = [&](const auto&, bool isOn) { states.push_back(isOn); }}));
    const auto follower = tab->Node()->AddComponent<ToggleChildCtrl>();
    follower->toggle = tab->toggle;
    follower->checkmark = SceneObject::Create();
    const auto mark = SceneObject::Create("mark", follower->checkmark);
    mark->SetActive(false);
    RunFrames();

    tab->SetSelect(false);
    // The tab remains on although false was passed, and its callback has run once.
    EXPECT_EQ(states, std::vector{true});
    EXPECT_TRUE(tab->selOnText->Node()->IsActiveSelf() && mark->IsActiveSelf());
    // A count of 0 hides the badge even though isRed is set, but its text is still written.
    EXPECT_FALSE(tab->redPoint->redObj->Node()->IsActiveSelf());
    EXPECT_EQ(tab->redPoint->redNumText->Text(), "0");
}

TEST(Pools, GiveTheOldestObjectOrElseAClone) {
    const auto pools = PoolManager::Instance();
    const auto first = SceneObject::Create("first"), second = SceneObject::Create("second");
    EXPECT_EQ(pools->GetObj("p", first)->Name(), "first(Clone)");
    pools->PushObj(first, "p");
    pools->PushObj(second, "p");
    // The pool hands out the object pushed first and ignores the template. It leaves the object
    // inactive under its pool node, so activating and moving it is up to the caller.
    EXPECT_EQ(pools->GetObj("p", second), first);
    EXPECT_EQ(first->Path(), "pool/poolp/first");
    EXPECT_FALSE(first->IsActiveSelf());
}

class RadarChart : public testing::Test {
protected:
    RadarChart() { chart->GetRectTransform()->SetSize({200, 200}); }

    void ExpectVertex(int index, Vec2 expected) {
        const Vec3 position = At(chart->GetMesh().Vertices(), index).position;
        EXPECT_LT(glm::distance(Vec2(position), expected), 0.01f)
            << index << " is at " << position.x << ", " << position.y;
    }

    Ref<MJRadarChart> chart = SceneObject::Create()->AddComponent<MJRadarChart>();
};

TEST_F(RadarChart, SpreadsItsAxesClockwiseFromTheTop) {
    // A value of 1 reaches 80, four fifths of half the side. SetValues lets 1.5 through to 120,
    // while SetValueAt limits 1.7 to 1 and ignores index 7, which is beyond the six axes.
    chart->SetValues({1.5f, 1});
    chart->SetValueAt(3, 1.7f);
    chart->SetValueAt(7, 1);
    ExpectVertex(1, {0, 120});
    ExpectVertex(2, {69.282f, 40});
    ExpectVertex(4, {0, -80});
    // The border's outer edge lies 3 beyond the point at 120. The third axis has no value, so its
    // border point stays in the centre.
    ExpectVertex(14, {0, 123});
    ExpectVertex(16, {0, 0});
    // Six triangles fill the shape and two more draw each of the six border edges.
    EXPECT_EQ(chart->GetMesh().Indices().size(), 3u * (6 + 12));

    chart->GetRectTransform()->SetSize({300, 100});
    chart->SetBorderWidth(0.1f);
    ExpectVertex(2, {20, 34.641f});
    // So thin a border is left out, which leaves the centre and six points.
    EXPECT_EQ(chart->GetMesh().VertexCount(), 7);
}

TEST_F(RadarChart, EasesFromWhatItShows) {
    chart->animateOnUpdate = true;
    chart->animationDuration = 5 * kFrameSeconds;
    chart->SetValueAt(0, 1);
    // Each frame moves from the value shown towards the target by the elapsed fraction of the
    // duration: 0.2, then 0.2 + 0.8 * 0.4 = 0.52, then 0.52 + 0.48 * 0.6 = 0.808.
    for (const float shown : {0.2f, 0.52f, 0.808f, 0.9616f, 1.f}) {
        RunFrames();
        ExpectVertex(1, {0, 80 * shown});
    }
}

}  // namespace
}  // namespace Halmora
