/*
 * Checks what happens to a fish object beyond its motion: its return to the pool and reuse, the
 * marks attached to it, and the perspective camera's events. The fixture writes small packages
 * with a fish and its marks, then sets up assets and spawners. A pooled fish carries the loan it
 * came from, so its death can give the object back. Several tests take it out again and check that
 * it is the same object and that nothing of its former life still acts on it.
 */
#include "fishing/shell/asset.h"
#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "fishing/table/fish/perspective_camera.h"
#include "fishing/table/space/game_view.h"
#include "fishing/table/space/ui.h"
#include "fishing/table/table_test.h"
#include "support/test_package.h"

namespace Testing {
namespace {

/// With a fish to pool, and every mark but "target_mark".
class FishNodes : public TableTest {
protected:
    FishNodes() {
        std::string manifest;
        for (const std::string mark : {"lock_mark", "lock_mark_perspective", "match_mark"}) {
            manifest += fmt::format("{0}\tAssets/{0}.template\n", mark);
            content.Write("Assets/" + mark + ".template", R"({"name": "mark", "children": [{"name": "ring"}]})");
        }
        // The marks are looked up by name in this list, so it and the packages are ready before
        // Asset::InitAsset. The list has no "target_mark", so setting that mark below adds
        // nothing.
        base.Write("Assets/GameRes/Config/TemplateManifest.bytes", manifest).Open();
        content.Write("Assets/fish.template", kFishTemplate).Open();
        Asset::InitAsset();
        Spawners::Initialize();
    }

    Ref<FishNode> Pooled(int kind, double seconds) {
        const auto loan = Spawners::Create(Game::FishPackageName)->Spawn("Assets/fish.template", table.fishRoot);
        const auto fish = loan->Instance()->GetComponent<FishNode>();
        // A reused object already has the renderer, and adding it blindly would give it a second
        // one.
        fish->fishView->bone->GetOrAddComponent<SpriteRenderer>();
        // The entry is counted back from the server's present time, so a fish taken out late in a
        // test still has the age asked for.
        fish->Init(nullptr, kind, 7, kLeftward, Utils::GetServerTimeElapse() - seconds, 0, false, loan);
        return fish;
    }

    TestPackage base{Game::BasePackageName};
    TestPackage content{Game::FishPackageName};
};

TEST_F(FishNodes, GoBackToThePoolAfterTheirDeathMotion) {
    Hear("EVT_FISH_NODE_DESTROY");
    const auto fish = Pooled(1100, 7);
    const auto behaviour = fish->fishView->Node()->AddComponent<HotUpdateBehaviour>();
    fish->Die(DieReason::CATCH, 3, "gold", 0, 0);
    EXPECT_EQ(heard, Texts{"EVT_FISH_NODE_DESTROY 7 3 3 gold"});
    // At seven seconds the fish is right at this point, so the refusal comes from its death and
    // not from its position.
    EXPECT_FALSE(fish->CheckCollision({0, 0}));
    Pass(2.75);
    // The object stays out while the death motion plays and is put away between 2.75 and 3.25
    // seconds. The behaviour added to its view is removed by then.
    EXPECT_TRUE(fish->Node()->IsActiveSelf());
    Pass(0.5);
    EXPECT_FALSE(fish->Node()->IsActiveSelf());
    EXPECT_FALSE(behaviour);

    ASSERT_EQ(Pooled(1100, 7), fish);
    // With this flag the object is destroyed when the fish ends and is not kept for reuse.
    fish->DiscardSpawnHandle = true;
    fish->Die(DieReason::EXIT, 0, {}, 0, 0);
    Pass(0.25);
    EXPECT_FALSE(fish);
}

TEST_F(FishNodes, StartTheirNextLifeUntouchedByTheLast) {
    Hear("INNER_FISH_IN_SCREEN");
    // The first flees on a fast clock and the second slides away; each is released early.
    for (const int kind : {1100, 1500}) {
        SCOPED_TRACE(kind);
        const auto fish = Pooled(kind, 7);
        fish->Die(DieReason::Run, 0, {}, 0, 0);
        Pass(0.25);
        fish->Die(DieReason::EXIT, 0, {}, 0, 0);

        heard.clear();
        ASSERT_EQ(Pooled(kind, 3), fish);
        // The earlier life ended on the screen, yet the new one has to announce its entry afresh,
        // and only once.
        EXPECT_EQ(heard.size(), 1u);
        Pass(0.25);
        // The normal pace is back: 7 - 3.25 is 3.75.
        EXPECT_TRUE(Near(fish->GetAnchor(), {3.75f, 0}));
        Pass(3.75);
        EXPECT_TRUE(fish->CheckCollision({0, 0}));
        // Four seconds are longer than a death motion, so a removal left over from the last life
        // would have hidden the fish by now.
        EXPECT_TRUE(fish->Node()->IsActiveSelf());
    }
}

TEST_F(FishNodes, StayDeadWhenAListenerEndsThemAsTheyEnter) {
    EventCenter::Listen("INNER_FISH_IN_SCREEN", [this](Args) {
        table.fishRoot->GetComponentInChildren<FishNode>()->Die(DieReason::CATCH, 1, {}, 0, 0);
    });
    // The listener kills the fish while Init is still running, and the rest of Init must not bring
    // it back to life.
    EXPECT_FALSE(Pooled(1100, 7)->CanBeHit());
}

TEST_F(FishNodes, OfListedKindsGetTheirViewsBack) {
    for (const auto& [kind, isReset] : {std::pair{1302, true}, {1500, false}}) {
        SCOPED_TRACE(kind);
        const auto fish = Pooled(kind, 7);
        const auto view = fish->fishView;
        // Both actions are far from their end or have changed the view when the fish goes back.
        // The second wait below would show a shrinking action that was still running.
        GActionManager::Run(view->Node(), GAction::ScaleTo(9, 0, 0, 0));
        GActionManager::Run(view->bone, GAction::TintTo(0.25f, 1, 0, 0));
        Pass(1);
        fish->Die(DieReason::EXIT, 0, {}, 0, 0);

        ASSERT_EQ(Pooled(kind, 7), fish);
        Pass(1);
        // Kind 1302 must come back at full scale and in white, while kind 1500 keeps the changes
        // of its last life.
        EXPECT_EQ(view->Node()->LocalScale() == Vec3(1), isReset);
        EXPECT_EQ(view->bone->GetComponent<SpriteRenderer>()->color == Color::White(), isReset);
    }
}

TEST_F(FishNodes, CarryMarksThatKeepTheirSizeAndStayLevel) {
    const auto fish = Swimming(6, 1100, kRightward);
    fish->Node()->SetLocalScale(Vec3(4));
    const auto anchor = fish->controller->anchors[0];
    fish->SetLockMark(true);
    fish->SetLockMark(true);
    fish->SetTargetMark();
    // Asking for the lock mark twice gives only one, and the target mark has no template, so there
    // is a single child.
    ASSERT_EQ(anchor->Node()->ChildCount(), 1);

    const auto mark = anchor->GetLockMark();
    // The ring starts ten times larger and closes in to a world size of 1, whatever the scale of
    // the fish.
    EXPECT_EQ(mark->Child(0)->LocalScale(), Vec3(10));
    Pass(1.75);
    // The fish goes right from -7 and is 7.75 seconds old, so the mark is at 0.75, and in front of
    // it in depth. It stays level although the fish is turned.
    EXPECT_TRUE(Near(mark->Position(), {0.75f, 0, -2}));
    EXPECT_TRUE(Near(mark->Right(), kRight));
    EXPECT_TRUE(Near(mark->Child(0)->WorldScale(), Vec3(1)));
    EXPECT_NEAR(mark->Child(0)->LocalEulerAngles().z, 90, 0.1);

    fish->Die(DieReason::CATCH, 1, {}, 0, 0);
    Pass(0.25);
    EXPECT_FALSE(mark);
}

TEST_F(FishNodes, ShowMarksOnTheFirstVisibleAnchorOnly) {
    const auto fish = Swimming(1.25);
    auto& anchors = fish->controller->anchors;
    anchors.push_back(fish->Node()->FindDescendant("head")->AddComponent<FishAnchor>());
    anchors[1]->isHide = true;
    // The group has a null entry, which must be skipped.
    fish->Node()->AddComponent<FishAnchorGroup>()->anchors = {nullptr, anchors[0], anchors[1]};
    fish->SetLockMark(false);
    fish->SetMatchMark();
    // A hidden anchor gets no lock mark, but it does get the match mark.
    EXPECT_FALSE(anchors[1]->lockMark);

    const auto shown = [&] {
        return std::pair(anchors[0]->matchMark->IsActiveSelf(), anchors[1]->matchMark->IsActiveSelf());
    };
    Pass(0.01);
    // The middle of the fish is at about 5.74, just off the screen, while its head is in view. A
    // second later both are, and only the first in the list may show its mark.
    EXPECT_EQ(shown(), std::pair(false, true));
    Pass(1);
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(FishNodes, InPerspectiveAreLockedWhereTheyShow) {
    const auto lockRoot = SceneObject::Create("lockRoot");
    lockRoot->AddComponent<GameView>()->lockRoot = lockRoot;
    const auto fish = Swimming(1);
    fish->controller->anchors[0]->isPerspective = true;
    fish->SetLockMark(true);
    // Without the camera there is no place on the screen to put the mark, so none is made.
    EXPECT_EQ(lockRoot->ChildCount(), 0);

    UI::perspectiveCamera = AddPerspectiveCamera();
    fish->SetLockMark(true);
    Pass(1);
    // The mark hangs under lockRoot and not the fish. The fish is at 7 - 2 = 5, which the camera
    // shows at 0.32 of that.
    EXPECT_TRUE(Near(lockRoot->Child(0)->Position(), {5 * 0.32f, 0, 0}));

    Destroy(fish->Node());
    Pass(0.5);
    // Being outside the fish's tree, the mark doesn't go with it by itself and has to be cleared
    // when the fish is destroyed.
    EXPECT_EQ(lockRoot->ChildCount(), 0);
}

TEST_F(FishNodes, ThePerspectiveCameraFollowsTheTablesEvents) {
    const auto camera = AddPerspectiveCamera()->Node();
    const auto animator = camera->AddComponent<Animator>();
    animator->SetController(
        AnimatorController::Read(ParseJson(R"({"states": [{"name": "wait"}, {"name": "default"}]})")));
    const auto component = camera->AddComponent<PerspectiveCamera>();

    // The argument is a delay in seconds: the animator stays in its first state for one second and
    // then goes on to "default".
    EventCenter::Trigger("EVT_PERSPECTIVE_CAMERA_INIT", {1.f});
    Pass(1);
    EXPECT_EQ(animator->CurrentState().name, "wait");
    Pass(0.5);
    EXPECT_EQ(animator->CurrentState().name, "default");

    EventCenter::Trigger("EVT_FREEZE");
    // Disabled, the component no longer hears events, so the animator remains stopped at the speed
    // 0 that the freeze gave it.
    component->SetEnabled(false);
    EventCenter::Trigger("EVT_UNFREEZE");
    EXPECT_EQ(animator->speed, 0);
}

}  // namespace
}  // namespace Testing
