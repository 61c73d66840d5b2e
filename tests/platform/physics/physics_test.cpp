/*
 * Steps the physics frame by frame and compares positions, speeds and the order of contact reports
 * with values worked out by hand. Place puts a component on a new object, and NewBall builds a
 * body of radius 10 that carries a Witness. The Witness adds a mark and the other object's name
 * for each report: "+" for a contact that begins, "-" for one that ends and "~" for a trigger. One
 * string thus shows both missing and repeated reports.
 */
#include <gtest/gtest.h>

#include "platform/physics/body_2d.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

namespace Platform {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

struct Witness : Component, ContactHandler2D, ContactHandler {
    void OnContactBegin2D(const Collision2D& collision) override {
        seen += "+" + collision.node->Name();
        normal = collision.normal;
    }
    void OnContactEnd2D(const Collision2D& collision) override { seen += "-" + collision.node->Name(); }
    void OnTriggerBegin2D(const Ref<Collider2D>& other) override {
        seen += "~" + other->Name();
        // Destroys the Witness's own node while the contact is still being reported.
        if (other->Name() == "drain") DestroyNow(Node());
    }
    void OnContactBegin(const Collision& collision) override { seen += "+" + collision.node->Name(); }

    std::string seen;
    Vec2 normal;
};

template <class T>
Ref<T> Place(const std::string& name, Vec2 position) {
    const auto object = SceneObject::Create(name);
    object->SetPosition({position, 0});
    return object->AddComponent<T>();
}

Ref<Body2D> NewBall(Vec2 position) {
    const auto body = Place<Body2D>("ball", position);
    body->Node()->AddComponent<CircleCollider2D>()->radius = 10;
    body->Node()->AddComponent<Witness>();
    return body;
}

TEST(Physics2D, DropsABallOntoAFloorWhereItComesToRest) {
    Place<BoxCollider2D>("floor", {0, -10})->size = {400, 20};
    const auto ball = NewBall({30, 500});

    // The ball has 490 units to fall, which takes about 1 s at 981 units per second squared, so it
    // is still in free fall here.
    RunSeconds(0.5);
    EXPECT_NEAR(ball->velocity.y, -981 * 0.5, 1);
    RunSeconds(2);
    // The floor's top is at 0, so the centre rests one radius above it.
    EXPECT_NEAR(ball->Node()->Position().y, 10, 2);
    EXPECT_EQ(ball->GetComponent<Witness>()->seen, "+floor");
    EXPECT_NEAR(ball->GetComponent<Witness>()->normal.y, 1, 1e-3);
}

TEST(Physics2D, NeitherCapsNorTunnelsAtTheHighestImpulse) {
    const auto gate = Place<BoxCollider2D>("gate", {0, 700});
    gate->size = {100, 2};
    gate->isTrigger = true;
    const auto wall = Place<EdgeCollider2D>("wall", {0, 3000});
    wall->points = {{-50, 0}, {50, 0}};
    wall->bounciness = 0.1f;
    const auto ball = NewBall({0, 0});
    ball->gravityScale = 0;
    // The impulse gives a speed of 117,200, and a frame of 0.02 s then covers 2344 units. The
    // gate, 2 units high, is passed within the first frame. The wall is reached in the next and
    // returns a tenth of the speed, 11,720.
    ball->AddImpulse({0, 117'200});

    RunFrames();
    EXPECT_NEAR(ball->Node()->Position().y, 2344, 1);
    RunFrames(2);
    EXPECT_NEAR(ball->velocity.y, -11'720, 10);
    EXPECT_EQ(ball->GetComponent<Witness>()->seen, "~gate+wall-wall");
}

TEST(Physics2D, SeesTheNotchOfAConcavePolygonAndLetsAHandlerDestroy) {
    const auto drain = Place<PolygonCollider2D>("drain", {0, -300});
    // A U whose arms are 50 wide, with a notch from -50 to 50. The point (0, -150) is inside the
    // outline's bounding box but in the notch, so a test against the box or the convex hull would
    // be wrong.
    drain->points = {{-100, 0}, {-100, 200}, {-50, 200}, {-50, 50}, {50, 50}, {50, 200}, {100, 200}, {100, 0}};
    drain->isTrigger = true;
    EXPECT_TRUE(drain->Contains({-75, -150}));
    EXPECT_FALSE(drain->Contains({0, -150}));

    const auto ball = NewBall({0, 0});
    RunSeconds(0.6);
    // After 0.6 s the ball has fallen about 177 units into the notch, untouched. It meets the
    // bottom at a centre of -240, after about 0.7 s, and is then destroyed.
    EXPECT_LT(ball->Node()->Position().y, -150);
    RunSeconds(0.4);
    EXPECT_FALSE(ball);
}

TEST(Physics2D, KeepsAContactWhileItsCollidersMoveOrGrow) {
    Place<BoxCollider2D>("floor", {0, -10})->size = {400, 20};
    const auto ball = NewBall({0, 10});
    RunFrames();
    const auto zone = Place<BoxCollider2D>("zone", {0, 0});
    zone->size = {200, 200};
    zone->isTrigger = true;
    for (float x = 1; x <= 10; ++x) {
        zone->Node()->SetPosition({x, 0, 0});
        // The scale grows to 2 and the radius to 20, where the ball finally rests. No contact may
        // end and begin again on the way.
        ball->Node()->SetLocalScale(Vec3(1 + x / 10));
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_NEAR(ball->Node()->Position().y, 20, 2);
    EXPECT_EQ(ball->GetComponent<Witness>()->seen, "+floor~zone");
}

TEST(Overlaps, AreReportedOnceEachTimeTheyBegin) {
    const auto witness = Place<Collider>("a", {0, 0})->Node()->AddComponent<Witness>();
    const auto other = Place<Collider>("b", {5, 0})->Node();
    // Apart, overlapping, still overlapping, apart and overlapping again: two beginnings, so two
    // reports.
    for (const float x : {5.f, 0.9f, 0.5f, 2.f, 0.f}) {
        other->SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(witness->seen, "+b+b");
}

}  // namespace
}  // namespace Platform
