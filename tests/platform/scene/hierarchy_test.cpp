/*
 * Checks where objects stand in a tree, how angles and versions behave, and how objects are found
 * by name. The core is a comparison: random moves, reparentings and reads run against the engine's
 * matrices, while PlainWorld works out the same matrix afresh from local values, so that a stale
 * cached result shows up as a difference. The other tests fix single cases with numbers that can
 * be followed by hand.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/core/random.h"
#include "platform/scene/ancestor_offset.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

// Compares by distance, within a thousandth, and prints the actual vector on failure.
MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

TEST(Placement, FollowsEveryAncestorAndSurvivesReparenting) {
    const auto parent = SceneObject::Create("parent");
    const auto child = SceneObject::Create("child", SceneObject::Create("middle", parent));
    child->SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child->Position(), IsNear(1, 0, 0));

    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale(Vec3(2));
    // The child's (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved
    // by 10 along x.
    EXPECT_THAT(child->Position(), IsNear(10, 2, 0));
    // The way back: 4 above the parent turns into 4 along x, halves to 2, and less the child's own
    // 1 leaves 1.
    EXPECT_THAT(child->ToLocal({10, 4, 0}), IsNear(1, 0, 0));
    EXPECT_THAT(MapPoint(child->WorldToLocal(), {10, 4, 0}), IsNear(1, 0, 0));

    // Without Keep::Local the object stays where it is in the world, so its local values take over
    // what the ancestors contributed.
    child->SetParent({});
    EXPECT_THAT(child->LocalPosition(), IsNear(10, 2, 0));
    EXPECT_THAT(child->LocalEulerAngles(), IsNear(0, 0, 90));
    EXPECT_THAT(child->LocalScale(), IsNear(2, 2, 2));

    child->SetParent(parent, Keep::Local);
    // The local (10, 2, 0) is kept and read in the parent's space: doubled to (20, 4, 0), turned
    // to (-4, 20, 0), then moved by 10.
    EXPECT_THAT(child->Position(), IsNear(6, 20, 0));
    // The child is below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), ArgumentError);
}

/// The world matrix multiplied out from the root on every call.
Mat4 PlainWorld(const SceneObject& object) {
    const Mat4 local = Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    return object.Parent() ? PlainWorld(*object.Parent()) * local : local;
}

TEST(Placement, StaysExactThroughAnyMixOfMovesReparentingAndReads) {
    const auto a = SceneObject::Create("a");
    const auto b = SceneObject::Create("b", a);
    const auto c = SceneObject::Create("c", b);
    const auto d = SceneObject::Create("d", a);
    const auto e = SceneObject::Create("e");
    std::vector<Ref<SceneObject>> objects{a, b, c, d, e};
    // The version and matrix each object had when last read. The keys stay valid because objects
    // holds a reference to each.
    std::map<SceneObject*, std::pair<uint32_t, Mat4>> seen;
    std::map<std::pair<SceneObject*, SceneObject*>, AncestorOffset> kept;

    // A fixed seed repeats the same sequence, so the turn named in a failure can be found again.
    Random::Seed(7);
    // The upper bound of the whole-number Range is excluded, which keeps the index valid.
    const auto any = [&] { return objects[Random::Range(0, static_cast<int>(objects.size()))]; };
    const auto some = [] { return Random::Range(-3.f, 3.f); };
    for (int turn = 0; turn < 4000; ++turn) {
        SCOPED_TRACE(turn);
        // Held by value, since adding to objects below may move the elements of the vector.
        const Ref<SceneObject> object = any();
        // Of seven values, 0 to 4 change something and the other two read, so several changes
        // usually pile up between two reads of an object.
        switch (Random::Range(0, 7)) {
            case 0: object->SetLocalPosition({some(), some(), some()}); break;
            case 1: {
                // Turns about one axis alone, as flat scenes and flips make them, come among the mixed ones.
                const int only = Random::Range(0, 4);
                const auto angle = [&](int axis) { return only == 3 || only == axis ? some() * 60 : 0; };
                object->SetLocalEulerAngles({angle(0), angle(1), angle(2)});
                break;
            }
            // The negative y mirrors the object, which brings reflected matrices into the mix.
            case 2: object->SetLocalScale({Random::Range(0.5f, 2.f), -Random::Range(0.5f, 2.f), 1}); break;
            case 3:
                // One time in four the object goes to the top level. A parent within the object
                // itself is skipped, as that would be refused.
                if (const Ref<SceneObject> parent = Random::Range(0, 4) ? any() : nullptr;
                    !parent || !parent->IsWithin(object))
                    object->SetParent(parent, Random::Range(0, 2) ? Keep::Local : Keep::World);
                break;
            case 4:
                // A new object below one that was read already, so that the trees grow deeper than they start.
                if (objects.size() < 16) objects.push_back(SceneObject::Create("n", object));
                break;
            default: {
                // A cache that holds the version must see every change of the matrix.
                const Mat4 world = object->LocalToWorld();
                // Exact equality, not nearness: the cached matrix must come from the same
                // operations in the same order as PlainWorld.
                ASSERT_EQ(world, PlainWorld(*object)) << object->Path();
                EXPECT_EQ(object->Position(), Vec3(world[3]));
                // An existing entry is left alone here, so the earlier version and matrix can be
                // compared before they are replaced below.
                const auto [earlier, inserted] = seen.try_emplace(object.Get(), object->WorldVersion(), world);
                if (!inserted && earlier->second.second != world)
                    EXPECT_NE(earlier->second.first, object->WorldVersion());
                earlier->second = {object->WorldVersion(), world};

                // An offset kept in an ancestor, from one read to the next, sees every change between the two.
                const Ref<SceneObject> above = any();
                // The second object is picked at random and need not be an ancestor, and the
                // result must be right even then.
                const Vec3 through = kept[{object.Get(), above.Get()}].WorldPosition(*object, *above);
                // The offset takes another route through the arithmetic, so a rounding error that
                // grows with the distance is allowed.
                EXPECT_LE(glm::distance(through, Vec3(world[3])), 1e-4f * (1 + glm::length(Vec3(world[3]))))
                    << object->Path() << " in " << above->Path();
            }
        }
        // Reading another object after each turn leaves some caches fresh and others stale for the
        // next change.
        const Ref<SceneObject> other = any();
        EXPECT_EQ(other->Position(), Vec3(PlainWorld(*other)[3])) << other->Path();
    }
}

TEST(Placement, KeepsTheVersionWhileNothingAboveMoves) {
    const auto root = SceneObject::Create("root");
    const auto leaf = SceneObject::Create("leaf", SceneObject::Create("middle", root));
    const auto sibling = SceneObject::Create("sibling", root);
    const uint32_t version = leaf->WorldVersion();

    sibling->SetLocalPosition({1, 2, 3});
    SceneObject::Create("elsewhere")->SetLocalPosition({4, 5, 6});
    // The leaf already stands at zero. Setting the same value again must not count as a move.
    leaf->SetLocalPosition({});
    EXPECT_EQ(sibling->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(leaf->WorldVersion(), version);

    root->SetLocalPosition({1, 0, 0});
    EXPECT_NE(leaf->WorldVersion(), version);
}

TEST(Placement, ReadsAnglesBackAsTheyWereSet) {
    const auto object = SceneObject::Create();
    object->SetLocalEulerAngles({180, -90, 370});
    // The angles come back exactly, only brought into the range from 0 to 360: -90 as 270 and 370
    // as 10. Working them out from the rotation could give other angles for the same turn.
    EXPECT_EQ(object->LocalEulerAngles(), Vec3(180, 270, 10));

    object->SetLocalRotation(FromEuler({20, 130, -40}));
    EXPECT_THAT(object->LocalEulerAngles(), IsNear(20, 130, 320));

    object->SetLocalEulerAngles({0, 90, 0});
    EXPECT_THAT(object->Forward(), IsNear(1, 0, 0));
    object->LookAt({0, -1, 1});
    // Looking down is a positive turn about x: one down for one forward makes 45 degrees.
    EXPECT_THAT(object->EulerAngles(), IsNear(45, 0, 0));
}

TEST(Search, SeesInactiveObjectsOnlyFromBelowANode) {
    const auto root = SceneObject::Create("root");
    const auto hidden = SceneObject::Create("panel", root);
    const auto hiddenButton = SceneObject::Create("ok", hidden);
    const auto shownButton = SceneObject::Create("ok", SceneObject::Create("panel", root));
    hidden->SetActive(false);

    // Both paths match, and the hidden panel comes first among the siblings. A search from a node
    // does not skip it, whereas Scene::Find does.
    EXPECT_EQ(root->Find("panel/ok"), hiddenButton);
    for (const char* query : {"ok", "panel/ok", "/root/panel/ok"}) EXPECT_EQ(Scene::Find(query), shownButton) << query;
    // A leading slash starts at the top level, where there is no panel.
    EXPECT_FALSE(Scene::Find("/panel/ok"));

    hidden->SetAsLastSibling();
    EXPECT_EQ(root->Find("panel/ok"), shownButton);
    EXPECT_THROW(root->Child(2), IndexError);
}

}  // namespace
}  // namespace Platform
