/*
 * Checks how balls are launched, judged, stored and swept over ranges of strength. Launch points
 * become a table of starts; a ball gathers positions and hits while it falls, and a fair fall goes
 * to BallPathManager, which writes it to JSON files. Two other components, BalinkoSceneTest and
 * DanZhuPatnTest, drop balls on their own and are run here frame by frame. Files land in the
 * writable folder, which the tests read back, so the fixture's temporary data has to be in place
 * first.
 */
#include <gtest/gtest.h>

#include "mahjong/features/ball_paths/auto_ball_path.h"
#include "mahjong/features/ball_paths/balinko_scene_test.h"
#include "mahjong/features/ball_paths/ball_path_manager.h"
#include "mahjong/features/ball_paths/dan_zhu_patn_test.h"
#include "mahjong/features/ball_paths/danzhu_mj_ball.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "support/frames.h"
#include "support/temp_dir.h"

namespace Halmora {
namespace {

using namespace Platform;
using Testing::RunFrames;

// Members are built in order, so the temporary folder exists before the manager is fetched. The
// manager is a shared instance, so a test that counts paths clears its list.
struct BallPaths : testing::Test {
    static Ref<SceneObject> ObjectAt(Vec2 place, const std::string& name = "marker",
                                     const Ref<SceneObject>& parent = {}) {
        const auto object = SceneObject::Create(name, parent);
        object->SetLocalPosition({place, 0});
        return object;
    }

    static std::string Read(const std::string& name) { return Files::ReadText(Folders::Writable() + "/" + name); }

    /// "~" marks a trigger.
    static void Meet(DanzhuMjBall& ball, const std::string& name) {
        // The test for "~" doubles as the number of characters to cut: "~card12" gives 1 and
        // leaves "card12", while "wall" gives 0 and stays whole.
        const auto other = SceneObject::Create(name.substr(name.starts_with('~')))->AddComponent<BoxCollider2D>();
        name.starts_with('~') ? ball.OnTriggerBegin2D(other) : ball.OnContactBegin2D({other, other->Node()});
    }

    Testing::TempData data;
    Ref<BallPathManager> manager = BallPathManager::Instance();
};

TEST_F(BallPaths, TheLaunchTableCoversEachStart) {
    const auto launcher = SceneObject::Create()->AddComponent<AutoBallPath>();
    // Points lie 5 apart in x and stop before the end of the span. 23 gives 0, 5, 10, 15 and 20,
    // so five points; 0.5 gives one; the negative spans give none; 10 gives two.
    const Vec2 spans[] = {{23, 46}, {0.5f, 9}, {-3, 0}, {-3, 0}, {-3, 0}, {-3, 0}, {10, 0}};
    for (const Vec2& span : spans) {
        launcher->startTransList.push_back(ObjectAt({-5, 100}));
        launcher->endTransList.push_back(ObjectAt(Vec2(-5, 100) + span));
    }
    RunFrames();

    const std::vector<BallStartInfo>& table = launcher->ballStartList;
    // The first six points have 540 entries each and the last two 18 each, 3276 in all.
    ASSERT_EQ(table.size(), 5 * 540 + 540 + 2 * 18u);
    EXPECT_EQ(table[4 * 540].startPos, 5);
    // The fifth point lies 20 along x and 40 along y from the start, following the slope of 23 to
    // 46.
    EXPECT_EQ(table[4 * 540].spawnPos, Vec2(15, 140));
    EXPECT_LT(glm::distance(table[9].force, Vec2(0, -200)), 1e-3f);
    EXPECT_EQ(table[2700].spawnPos, Vec2(-5, 100));
    // Each span reserves five numbers whether it uses them or not, so the seventh begins at 6 * 5
    // + 1 = 31.
    EXPECT_EQ(std::pair(table[3240].startPos, table.back().startPos), std::pair(31, 32));
}

TEST_F(BallPaths, ABallIsKeptOnlyAfterAFairFallIntoAnAllowedSlot) {
    struct Case {
        int from, pegs, bottomPegs;
        std::vector<std::string> then;
        bool isKept;
    };
    // Rows that differ in one respect show where the verdict turns: five pegs are too few from 2,
    // and five bottom pegs too many, while 7 needs no pegs. A wall before slot 14 is accepted from
    // 5, but a wall before slot 7 is not from 3.
    const Case cases[] = {
        {2, 6, 4, {"~start2", "~card12"}, true},
        {2, 6, 0, {"~card13"}, false},
        {2, 5, 0, {"~card3"}, false},
        {2, 6, 5, {"~card3"}, false},
        {7, 0, 0, {"~start7", "~card25"}, true},
        {3, 6, 0, {"wall", "~card7"}, false},
        {5, 6, 0, {"wall", "~card14"}, true},
        {1, 6, 0, {"~start2", "~card1"}, false},
        {0, 6, 0, {"~card1"}, false},
    };
    for (const Case& fall : cases) {
        SCOPED_TRACE(&fall - cases);
        manager->list.clear();
        const auto ball = ObjectAt({-0.5f, 2.5f})->AddComponent<DanzhuMjBall>();
        ball->StartInfo = {.startPos = 3, .from = fall.from, .Angle = 45, .forceDegrees = 200};
        RunFrames(3);
        for (int hit = 0; hit < fall.pegs + fall.bottomPegs; ++hit)
            Meet(*ball, hit < fall.pegs ? "snags4" : "bottomsnags");
        for (const std::string& name : fall.then) {
            // A ball can be destroyed by an earlier name, after which its reference is null.
            if (ball) Meet(*ball, name);
            RunFrames();
        }
        EXPECT_FALSE(ball);
        ASSERT_EQ(manager->list.size(), fall.isKept ? 1u : 0u);
        if (!fall.isKept) continue;
        // The ball rests at (-0.5, 2.5), and rounding down gives -1 and 2 for each sample.
        EXPECT_EQ(std::vector(manager->list[0].pos.begin(), manager->list[0].pos.begin() + 4),
                  std::vector({-1, 2, -1, 2}));
        // No frame passes between the hits, so all of them carry the same number.
        EXPECT_EQ(manager->list[0].events, std::vector(fall.pegs + fall.bottomPegs, 2));
    }
}

TEST_F(BallPaths, TheFilesHoldEachHashOnceAndStayInSlotOrderOverSaves) {
    const auto keep = [&](BallPath path) {
        // The hash fits a start of 17, multiplied by 23 before each addition of 3, 7, 45 and 200,
        // which gives 4798736. Points and events do not enter it, so the path with {9, 9} collides
        // with the one before and is dropped.
        path.hashCode = BallPathEqualityComparer::Hash(path);
        manager->AddPath(path);
        manager->AddPath(SimpleBallPath{path.accurateFrom, path.to, path.hashCode});
    };
    keep({300, 130, 32, 25, {1, 2}, {1}});
    keep({200, 45, 3, 7, {3, 4}});
    keep({200, 45, 3, 7, {9, 9}});
    manager->Save();
    EXPECT_EQ(Read("ballpath.json"),
              R"({"5163156":{"to":25,"pos":[1,2],"events":[1]},"4798736":{"to":7,"pos":[3,4],"events":[]}})");

    // Added last, yet it comes before slot 7 in the file: the simple list is ordered by slot, also
    // across saves.
    keep({200, 45, 3, 6});
    manager->Save();
    EXPECT_EQ(Read("simpleballpath.json"),
              R"({"3":[{"to":6,"hashCode":4798207},{"to":7,"hashCode":4798736}],"32":[{"to":25,"hashCode":5163156}]})");
}

TEST_F(BallPaths, ADroppedBallIsFiledUnderItsColumnAndSlotUnlessItSticks) {
    const auto root = SceneObject::Create();
    Ref<SceneObject> bottom = root;
    for (const char* name : {"bg", "anchor", "normal", "bottom"}) bottom = SceneObject::Create(name, bottom);
    // Slots are 90 apart and centred: slot 1 at -360, slot 9 at 360.
    for (int slot = 1; slot <= 9; ++slot) ObjectAt({slot * 90 - 450, -100}, fmt::format("ui_image_{}", slot), bottom);

    const auto scene = Make<BalinkoSceneTest>();
    scene->RootNode = root;
    scene->btntest = scene->btntest1 = SceneObject::Create()->AddComponent<Button>();
    scene->ball_1 = ObjectAt({}, "ball", root);
    scene->ball_1->SetActive(false);
    scene->ball_1->AddComponent<Body2D>();
    scene->ball_1->AddComponent<b_test>();
    scene->time = 100;
    root->Attach(scene);

    scene->ball_index = 4;
    scene->createBall();
    scene->createBall();
    // The second ball is the newest child. It is made to bounce among three pegs, while the first
    // falls undisturbed.
    const auto stuck = root->Child(root->ChildCount() - 1)->GetComponent<b_test>();
    for (const int peg : {36, 37, 38, 36, 37, 38, 36}) {
        // Holds before each hit, so the ball is given up no earlier than the seventh.
        ASSERT_TRUE(stuck);
        stuck->hit_index = peg;
        RunFrames();
    }
    EXPECT_FALSE(stuck);

    RunFrames(50);
    scene->Save();
    // Emptied so that the one path found afterwards must have come from the saved file. Its key
    // joins column 4 and slot 9.
    scene->pathList.clear();
    scene->json2change();
    EXPECT_EQ(scene->pathList.size(), 1u);
    EXPECT_TRUE(Read("path_str.json").starts_with(R"({"4_9":["3)"));
}

TEST_F(BallPaths, ASweepStepsByTheWidthOfItsRangeAndKeepsFiveBallsInTheAir) {
    const std::vector<float> fourth = DanZhuPatnTest::StrengthsOf(4);
    // The step depends on the range: 0.1 after 1696, but 0.5 after 1703.
    EXPECT_NEAR(*(std::ranges::find(fourth, 1696) + 1), 1696.1, 1e-3);
    EXPECT_EQ(*(std::ranges::find(fourth, 1703) + 1), 1703.5f);

    const auto sweeps = SceneObject::Create()->AddComponent<DanZhuPatnTest>();
    for (int start = 1; start <= 7; ++start)
        ObjectAt({}, fmt::format("Button{}", start), sweeps->Node())->AddComponent<Button>();
    sweeps->Spawn = sweeps->Spawn_1 = SceneObject::Create();
    // A ball of the board, which counts for nothing when the launcher has not registered it.
    sweeps->TemplateBall = SceneObject::Create()->AddComponent<Body2D>()->Node();
    sweeps->TemplateBall->AddComponent<DanzhuMjBall>();
    sweeps->TemplateBall->SetActive(false);
    sweeps->StartFire(7);
    // Eleven balls in all, at most five at once: destroying a batch makes room for the next. The
    // file must not appear before the last ball is gone.
    for (const int expected : {5, 5, 1}) {
        RunFrames(10);
        EXPECT_EQ(sweeps->Spawn->ChildCount(), expected);
        EXPECT_FALSE(Files::Exists(Folders::Writable() + "/ballpath.json"));
        for (const Ref<SceneObject>& ball : sweeps->Spawn->Children()) DestroyNow(ball);
    }
    RunFrames();
    EXPECT_EQ(Read("ballpath.json"), "{}");
}

}  // namespace
}  // namespace Halmora
