/*
 * Checks how a fish moves along its path and what follows from its position: screen events, hits,
 * aiming, freezing and death. The position is worked out from the server's time and the moment the
 * fish entered, so tests place a fish by its age in seconds and then pass time. Most compare the
 * resulting point with one worked out by hand; others listen for the INNER_FISH events that cross
 * between fish and table. Seat, screen size and camera are shared settings which some tests change
 * before they create a fish.
 */
#include "fishing/table/space/ui.h"
#include "fishing/table/table_test.h"
#include "support/allocations.h"

namespace Testing {
namespace {

class FishMotion : public TableTest {
protected:
    static Vec2 At(const Ref<FishNode>& fish) { return fish->Node()->LocalPosition(); }
    static float Heading(const Ref<FishNode>& fish) { return fish->Node()->LocalEulerAngles().z; }
    static bool IsUpright(const Ref<FishNode>& fish) { return fish->fishView->Node()->Up().y > 0; }

    /// Left along the bottom, round a bend, and back to the right in a shallow arch.
    static constexpr char kHairpin[] =
        "1|hairpin|900,200,0;300,200,0;300,400,0;900,400,0|0,0,700,200;500,200,150,200;150,400,500,460;700,460,0,0|"
        "100;100;100";
};

TEST_F(FishMotion, FollowsTheServersClockAndAnnouncesTheScreenAndTheEnd) {
    for (const char* event : {"INNER_FISH_IN_SCREEN", "INNER_FISH_OUT_SCREEN", "INNER_FISH_DIE"}) Hear(event);
    // The usual path starts at x = 7 and goes left by one unit a second, so a fish aged t is at 7
    // - t. At a negative age it waits at the start.
    const auto fish = Swimming(-1);
    EXPECT_TRUE(Near(At(fish), {7, 0}));
    Pass(1.75);
    EXPECT_EQ(heard, Texts{});
    // The head is half a unit ahead of the middle, so it comes into view at about x = 6. The event
    // carries the fish's id and its kind.
    Pass(0.25);
    EXPECT_TRUE(Near(At(fish), {6, 0}));
    EXPECT_EQ(heard, Texts{"INNER_FISH_IN_SCREEN 7 1100"});

    Pass(12);
    EXPECT_EQ(heard.size(), 1u) << "its tail is still in view";
    Pass(0.9);
    Pass(0.5);
    EXPECT_EQ(heard, (Texts{"INNER_FISH_IN_SCREEN 7 1100", "INNER_FISH_OUT_SCREEN 7 1100", "INNER_FISH_DIE 7 2",
                            "INNER_FISH_DIE 7 2"}));
    // An unknown path and an unknown kind are both refused.
    EXPECT_THROW(Swimming(0, 1100, 99), KeyError);
    EXPECT_THROW(Swimming(0, 99), KeyError);
}

TEST_F(FishMotion, FollowsItsOutlineWhenItsOwnPartsMove) {
    Hear("INNER_FISH_IN_SCREEN");
    Hear("INNER_FISH_OUT_SCREEN");
    const auto fish = Swimming(0);
    Pass(0.25);
    // The fish is at 6.75 now, so its head is at 6.25.
    ASSERT_EQ(heard, Texts{}) << "its head lies just outside";

    // A quarter of a unit to the left each time, the head at 6.5 - 2, 6.25 - 0.5, 6 - 2, and then far off.
    const Ref<SceneObject> view = fish->fishView->Node();
    const Ref<SceneObject> head = view->Get("head");
    const Ref<SceneObject> far = SceneObject::Create("far");
    far->SetLocalPosition({20, 0, 0});
    const std::pair<std::function<void()>, std::string> changes[] = {
        {[&] { view->SetLocalScale(Vec3(4)); }, "INNER_FISH_IN_SCREEN 7 1100"},
        {[&] { view->SetLocalScale(Vec3(1)); }, "INNER_FISH_OUT_SCREEN 7 1100"},
        {[&] {
             head->SetLocalPosition({-2, 0, 0});
         },
         "INNER_FISH_IN_SCREEN 7 1100"},
        {[&] { head->SetParent(far, Keep::Local); }, "INNER_FISH_OUT_SCREEN 7 1100"},
    };
    for (const auto& [change, event] : changes) {
        SCOPED_TRACE(event);
        heard.clear();
        change();
        Pass(0.25);
        EXPECT_EQ(heard, Texts{event});
    }
    // This object is not under the fish or the table, so the test removes it itself.
    DestroyNow(far);
}

TEST_F(FishMotion, IsAtTheSameDesignPointForEverySeatScreenAndLocalClock) {
    const auto seenFrom = [&](int seat, int width, int height, int64_t localTime) {
        Clock::UseSteppedTime(localTime);
        // The local clock is changed first and the server's time set after it, so that the fish's
        // age can't depend on the local time.
        Utils::SetServerTime(kServerStart + kNow, kServerStart);
        Game::seatId = seat;
        table.Resize(width, height);
        table.LoadPaths(kHairpin);
        // The table is turned half round for players on the opposite side, so that their own seat
        // also lies at the bottom, as the next check demands.
        table.fishRoot->SetLocalEulerAngles({0, 0, Position::GetRelativeSeat(1) == 1 ? 0 : 180});
        EXPECT_LT(Position::GetSeatPositionView(Position::GetRelativeSeat(seat)).y, 0);

        const auto fish = Swimming(2);
        Pass(1);
        EXPECT_TRUE(IsUpright(fish));
        // The anchor is the fish's world position in view coordinates, whichever way the table is
        // turned.
        EXPECT_TRUE(Near(fish->GetAnchor(), Position::ConvertPtView(fish->Node()->Position())));
        EXPECT_TRUE(fish->CheckCollision(fish->Node()->Position()));
        // Half the view is added because the anchor is measured from the centre and design points
        // from a corner.
        return Position::View2Design(fish->GetAnchor() + Vec2(Position::halfViewWidth, Position::halfViewHeight));
    };
    // The path runs from x = 900 to 300 at 100 a second along y = 200, so a fish aged 2 + 1
    // seconds is at 600. Both seats must agree on that.
    EXPECT_TRUE(Near(seenFrom(1, 1136, 640, 1'600'000'000'000), {600, 200}, 0.01f));
    EXPECT_TRUE(Near(seenFrom(3, 2400, 1080, 1'900'000'012'345), {600, 200}, 0.01f));
}

TEST_F(FishMotion, KeepsItsPathThroughASwitchToPortrait) {
    const auto old = Swimming(7);
    // The old fish keeps the path it was created with and is at 7 - 8 = -1. The new one climbs
    // from 68 at 100 a second: after ten seconds it is at 1068, which is 500 above the middle of a
    // screen 1136 high, or 5 units.
    table.Resize(640, 1136);
    table.LoadPaths("1|up_portrait|320,68,0;320,1268,0|0,0,320,468;320,868,0,0|100");
    const auto fresh = Swimming(9);
    Pass(1);
    EXPECT_TRUE(Near(At(old), {-1, 0}));
    EXPECT_TRUE(Near(At(fresh), {0, 5}));
    EXPECT_TRUE(fresh->controller->isInScreen);
}

TEST_F(FishMotion, TurnsByItsClassAndStaysUpright) {
    table.LoadPaths(kHairpin);
    const auto pointing = Swimming(0), facing = Swimming(0, 1101), fixed = Swimming(0, 1102);
    // 290 frames of 0.05 seconds are 14.5 seconds, enough to pass the bend and most of the arch.
    for (int frame = 0; frame < 290; ++frame) {
        FrameLoop::Step(0.05);
        SCOPED_TRACE(frame);
        // Over the arch the heading passes from -180 to 180, which must not spin the fish round.
        const Vec2 travel = Normalized(pointing->controller->ptHead - pointing->controller->ptTail);
        // A fish looks to its own left, so its direction of travel is compared with the opposite
        // of Right. The bound leaves room for the bend.
        ASSERT_GT(glm::dot(travel, -Vec2(pointing->Node()->Right())), 0.8f);
        ASSERT_TRUE(IsUpright(pointing) && IsUpright(facing));
        // This kind knows only two headings. Since it must also stay upright at 180, its view has
        // to be flipped as well.
        ASSERT_TRUE(Heading(facing) == 0 || Heading(facing) == 180);
    }
    EXPECT_NEAR(Heading(pointing), 170, 10);
    EXPECT_EQ(Heading(facing), 180);
    EXPECT_EQ(Heading(fixed), 0);
}

TEST_F(FishMotion, ResumesWhereItFrozeAndLateComersAgree) {
    const auto fish = Swimming(4);
    const auto exempt = Swimming(4);
    // This wave name exempts its fish from freezing: it swims on through all six seconds, from 3
    // to -3.
    exempt->wave = std::make_shared<FishWave>(FishWave{.trackName = "boss_unfreeze_1"});
    for (const auto& each : {fish, exempt}) each->Freeze();
    Pass(3);

    const auto late = table.AddFish();
    // A fish created during the freeze is told when it began, and stands where the others stopped,
    // at 7 - 4 = 3.
    late->Init(nullptr, 1100, 8, kLeftward, kNow - 4, kServerStart + kNow, false, nullptr);
    Pass(2);
    EXPECT_TRUE(Near(At(late), {3, 0}));

    for (const auto& each : {fish, exempt, late}) each->Unfreeze(kServerStart + kNow, kServerStart + kNow + 5);
    Pass(1);
    EXPECT_TRUE(Near(At(fish), {2, 0}));
    EXPECT_TRUE(Near(At(late), {2, 0}));
    EXPECT_TRUE(Near(At(exempt), {-3, 0}));
    // The freeze lasted five seconds, so the time of entry moves from kNow - 4 to kNow + 1, and
    // the age continues from where it stopped.
    EXPECT_DOUBLE_EQ(fish->controller->fishEnterTime, kNow + 1);
}

TEST_F(FishMotion, DiesByReasonAndSize) {
    const struct {
        int kind, reason;
        // Each fish is at x = 3 when it dies. A small catch is pushed one unit along (30, 40),
        // which has length 50, so by 0.6 and 0.8. A laser or boss catch stays where it is. A small
        // fish that runs covers four units in the second and a big one slides sixteen, while NONE
        // lets it swim on.
        Vec2 afterASecond;
    } cases[] = {{1100, DieReason::CATCH, {3.6f, 0.8f}}, {1115, DieReason::LASER, {3, 0}},
                 {1500, DieReason::BOSS_CATCH, {3, 0}},  {1100, DieReason::Run, {-1, 0}},
                 {1500, DieReason::Run, {-13, 0}},       {1100, DieReason::NONE, {2, 0}}};
    for (const auto& [kind, reason, afterASecond] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", kind, reason));
        const auto fish = Swimming(3, kind);
        Pass(1);
        fish->Die(reason, 1, {}, 30, 40);
        Pass(1);
        EXPECT_TRUE(Near(At(fish), afterASecond));
        Pass(2.25);
        // No case may leave the fish behind, even though at its normal pace it would still be on
        // its path.
        EXPECT_FALSE(fish);
    }
}

TEST_F(FishMotion, AimsAtTheFirstVisibleAnchorAndLeadsIt) {
    const auto fish = Swimming(1.5);
    const auto anchorOn = [&](const char* part) {
        return fish->Node()->FindDescendant(part)->AddComponent<FishAnchor>();
    };
    // The original anchor is read before the list is replaced, so it becomes the last entry.
    fish->controller->anchors = {anchorOn("tail"), anchorOn("head"), fish->controller->anchors[0]};
    // The tail comes first in the list but is still off the screen, so the head at 5.5 - 0.5 is
    // taken.
    EXPECT_TRUE(Near(fish->GetAnchor(), {5, 0}));
    EXPECT_TRUE(Near(fish->CalcNextPosition(2), {3, 0}));
    // A lead past the end of the path stops at that end.
    EXPECT_TRUE(Near(fish->CalcNextPosition(60), {-7, 0}));
    Pass(12.25);
    EXPECT_TRUE(Near(fish->GetAnchor(), {-6.75f, 0})) << "with none in view, the last";
}

TEST_F(FishMotion, OfAPerspectiveFishIsSeenThroughItsCameraOrElseFlat) {
    const auto fish = Swimming(0);
    fish->controller->isPerspective = true;
    // Without a perspective camera even the centre does not count as seen, and the anchor falls
    // back to the flat position.
    EXPECT_FALSE(Position::CheckInScreenViewPerspective({0, 0}));
    EXPECT_TRUE(Near(fish->GetAnchor(), {7, 0}));
    // With no anchor on the screen, the last is taken, although the first would be in view if the fish were flat.
    const auto nearer = Swimming(2);
    nearer->controller->isPerspective = true;
    nearer->controller->anchors.push_back(nearer->Node()->FindDescendant("tail")->AddComponent<FishAnchor>());
    EXPECT_TRUE(Near(nearer->GetAnchor(), {5.5f, 0}));

    UI::perspectiveCamera = AddPerspectiveCamera();
    fish->controller->CalcTransform();
    EXPECT_TRUE(fish->controller->isInScreen);
    // Through this camera a position shrinks to 0.32 of itself, which brings a fish at x = 7 into
    // view at 2.24.
    EXPECT_TRUE(Near(fish->GetAnchor(), {7 * 0.32f, 0}));
}

TEST_F(FishMotion, SurvivesAListenerThatDestroysTheFish) {
    Swimming(0);
    EventCenter::Listen("INNER_FISH_IN_SCREEN", [&](Args) { DestroyNow(table.fishRoot->Child(0)); });
    Pass(2);
    // This fish is in view as soon as it is created, so the listener destroys it while it is being
    // set up, and the returned reference is already empty.
    EXPECT_FALSE(Swimming(5));
    EXPECT_EQ(table.fishRoot->ChildCount(), 0);
    EXPECT_EQ(logged.Errors(), Texts{});
}

TEST_F(FishMotion, AllocatesNothingInASteadyFrame) {
    SKIP_UNLESS_ALLOCATIONS_ARE_COUNTED();
    const auto fish = Swimming(5);
    const auto sway = GAction::Spawn({GAction::MoveBy(0.1f, {0, 0.01f}), GAction::RotateBy(0.2f, 1)});
    // One round takes 0.4 seconds, so both the second before the count and the counted one include
    // restarts of the nested repeats.
    GActionManager::Run(fish->fishView->Node(), GAction::RepeatForever(GAction::Repeat(sway, 2)));
    Pass(1);
    // The second before this lets buffers reach their size, so only what a steady frame allocates
    // is counted.
    const int64_t before = allocations;
    Pass(1);
    EXPECT_TRUE(fish->CheckCollision(fish->GetAnchor()));
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace Testing
