/*
 * Checks when points, beams and ranges hit fish and their colliders. Most tests build one collider
 * from a JSON template and probe just inside and just outside its limit, so the numbers pin down
 * the rule. The later ones use whole fish: targets gathered in advance must give the same answers
 * as asking the fish one by one, and a fish counts only while it is alive and on the screen.
 */
#include "fishing/table/fish/fish_targets.h"
#include "fishing/table/table_test.h"

namespace Testing {
namespace {

class Hits : public TableTest {
protected:
    // The placement goes in front of "components", so it is either empty or ends with a comma.
    static Ref<FishCollider> Shape(std::string_view placement, std::string_view collider) {
        const auto text = fmt::format(R"({{"name": "shape", {} "components": {{{}}}}})", placement, collider);
        return Instantiate(ReadTemplate(ParseJson(text), "shape"))->GetComponent<FishCollider>();
    }
};

TEST_F(Hits, BoxesTakePointsInTheirOwnFrame) {
    const auto cube = Shape("", R"("FishColliderBox": {"size": [1, 1, 1]})");
    // The box reaches 0.5 to the side, yet 0.7 still hits and 0.72 doesn't; half its diagonal,
    // 0.707, lies between them. The z of 9 has no influence.
    EXPECT_TRUE(cube->CheckCollision({0.7f, 0, 9})) << "near enough, though outside";
    EXPECT_FALSE(cube->CheckCollision({0.72f, 0, 0}));

    // Flat, mirrored, and lying along the rising diagonal.
    const auto plank = Shape(R"("position": [1, 1, 0], "rotation": [0, 0, 45], "scale": [-2, 1, 1],)",
                             R"("FishColliderBox": {"size": [2, 1, 0]})");
    // The scale makes the box 4 long, so it reaches 2 from (1, 1). This point is 1.84 along it and
    // the next one 2.05. The last is 1.41 across, where the box reaches 0.5.
    EXPECT_TRUE(plank->CheckCollision({2.3f, 2.3f, 0}));
    EXPECT_FALSE(plank->CheckCollision({2.45f, 2.45f, 0}));
    EXPECT_FALSE(plank->CheckCollision({2, 0, 0}));
}

TEST_F(Hits, BeamsMustPassTheCentre) {
    const auto box = Shape("", R"("FishColliderBox": {"size": [6, 8, 0]})");
    // Half the diagonal is 5 and the beam's width 12. The limit lies between 12.9 and 13.1, which
    // fits the root of 5² + 12², 13, and not the sum of 17.
    EXPECT_TRUE(box->CheckCollision({-9, 12.9f}, {9, 12.9f}, 12));
    EXPECT_FALSE(box->CheckCollision({-9, 13.1f}, {9, 13.1f}, 12));
    // This beam runs straight at the box but ends 0.1 before its centre, which is no hit.
    EXPECT_FALSE(box->CheckCollision({-9, 0}, {-0.1f, 0}, 12));

    const auto circle = Shape(R"("scale": [-2, 1, 1],)", R"("FishColliderCircle": {"radius": 1})");
    EXPECT_TRUE(circle->CheckCollision({0, 2, 0}));
    // The mirrored scale counts as 2, so the radius is 2, edge included. The beam's width adds
    // nothing here: 2.1 misses even with 12.
    EXPECT_TRUE(circle->CheckCollision({-9, 1.9f}, {9, 1.9f}, 0));
    EXPECT_FALSE(circle->CheckCollision({-9, 2.1f}, {9, 2.1f}, 12));
    EXPECT_FALSE(circle->CheckCollision({-9, 0}, {-0.1f, 0}, 12));
}

TEST_F(Hits, PerspectiveCirclesAreHitWhereTheyShow) {
    const auto camera = AddPerspectiveCamera();
    // Twenty units away, it shows at 0.16 of its size.
    const auto circle =
        Shape(R"("position": [10, 0, 10],)", R"("FishColliderCircle": {"radius": 5, "perspective": true})");
    // The centre shows at 10 * 0.16 = 1.6 and the radius as 5 * 0.16 = 0.8, which puts the edge at
    // 2.4.
    EXPECT_TRUE(circle->CheckCollision({2.35f, 0, 0}));
    EXPECT_FALSE(circle->CheckCollision({2.45f, 0, 0}));

    circle->Node()->SetPosition({0, 0, -20});
    EXPECT_FALSE(circle->CheckCollision({0, 0, 0})) << "behind the camera";
    DestroyNow(camera->Node());
    // Without a perspective camera the circle counts at its full radius of 5 round its own x and
    // y.
    EXPECT_TRUE(circle->CheckCollision({4, 0, 0}));
}

TEST_F(Hits, OfGatheredTargetsAreThoseOfAskingEachFish) {
    AddPerspectiveCamera();
    std::vector<Ref<FishNode>> fishes;
    for (int i = 0; i < 28; ++i) fishes.push_back(Swimming(i * 0.5));
    fishes[9]->colliders.push_back(
        Shape(R"("position": [2, 0, 0], "rotation": [0, 0, 30],)", R"("FishColliderBox": {"size": [4, 1, 0]})"));
    fishes[10]->colliders = {
        Shape(R"("position": [10, 0, 10],)", R"("FishColliderCircle": {"radius": 5, "perspective": true})")};
    FishTargets targets;
    targets.Gather(fishes);
    // Both happen after the gathering, so Hits has to notice fish that have died or lost their
    // node since.
    fishes[14]->Die(DieReason::CATCH, 1, {}, 0, 0);
    DestroyNow(fishes[15]->Node());

    size_t total = 0;
    for (int step = 0; step < 500; ++step) {
        // The points form a grid of 100 columns, 0.15 apart from x = -7.5, and 5 rows, 0.3 apart
        // from y = 0. The row relies on the integer division.
        const Vec2 point(step % 100 * 0.15 - 7.5, step / 100 * 0.3);
        std::vector<Ref<FishNode>> expected = fishes;
        std::erase_if(expected, [&](const auto& fish) { return !fish->CheckCollision(point); });
        // The order counts too: hits come in the order in which the fish were gathered.
        ASSERT_TRUE(std::ranges::equal(targets.Hits(point), expected)) << step;
        total += expected.size();
    }
    // Guards against a run in which both sides agree because nothing is hit.
    EXPECT_GT(total, 200u);
}

TEST_F(Hits, NeedALivingFishOnTheScreen) {
    const auto fish = Swimming(0);
    // An empty collider slot must be skipped, and must not hide the colliders behind it.
    fish->colliders.insert(fish->colliders.begin(), nullptr);
    // Adds up three answers, for a point, a beam and a range, so 3 means that all of them hit.
    const auto hits = [&] {
        const Vec2 at = fish->Node()->Position();
        return fish->CheckCollision(at) + fish->CheckCollision(at - 1.f, at + 1.f, 0) +
               fish->CheckInRange(at + 1.f, 2.1f);
    };
    EXPECT_EQ(hits(), 0);
    // The fish enters at x = 7, outside the screen, and reaches the middle after 7 seconds.
    Pass(7);
    EXPECT_EQ(hits(), 3);
    EXPECT_FALSE(fish->CheckCollision({0.6f, 0}));
    // The fish's centre is just 1.41 away, so a range that covers the centre is not enough by
    // itself.
    EXPECT_FALSE(fish->CheckInRange({1, 1}, 1.9f));
    fish->Die(DieReason::CATCH, 1, {}, 0, 0);
    EXPECT_EQ(hits(), 0);
}

}  // namespace
}  // namespace Testing
