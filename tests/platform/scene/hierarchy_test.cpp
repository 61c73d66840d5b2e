#include <gmock/gmock.h>

#include "platform/scene/scene.h"

namespace Platform {
namespace {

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
    EXPECT_THAT(child->Position(), IsNear(10, 2, 0));
    EXPECT_THAT(child->ToLocal({10, 4, 0}), IsNear(1, 0, 0));
    EXPECT_THAT(MapPoint(child->WorldToLocal(), {10, 4, 0}), IsNear(1, 0, 0));

    child->SetParent({});
    EXPECT_THAT(child->LocalPosition(), IsNear(10, 2, 0));
    EXPECT_THAT(child->LocalEulerAngles(), IsNear(0, 0, 90));
    EXPECT_THAT(child->LocalScale(), IsNear(2, 2, 2));

    child->SetParent(parent, Keep::Local);
    EXPECT_THAT(child->Position(), IsNear(6, 20, 0));
    EXPECT_THROW(parent->SetParent(child), ArgumentError);
}

TEST(Placement, ReadsAnglesBackAsTheyWereSet) {
    const auto object = SceneObject::Create();
    object->SetLocalEulerAngles({180, -90, 370});
    EXPECT_EQ(object->LocalEulerAngles(), Vec3(180, 270, 10));

    object->SetLocalRotation(FromEuler({20, 130, -40}));
    EXPECT_THAT(object->LocalEulerAngles(), IsNear(20, 130, 320));

    object->SetLocalEulerAngles({0, 90, 0});
    EXPECT_THAT(object->Forward(), IsNear(1, 0, 0));
    object->LookAt({0, -1, 1});
    EXPECT_THAT(object->EulerAngles(), IsNear(45, 0, 0));
}

TEST(Search, SeesInactiveObjectsOnlyFromBelowANode) {
    const auto root = SceneObject::Create("root");
    const auto hidden = SceneObject::Create("panel", root);
    const auto hiddenButton = SceneObject::Create("ok", hidden);
    const auto shownButton = SceneObject::Create("ok", SceneObject::Create("panel", root));
    hidden->SetActive(false);

    EXPECT_EQ(root->Find("panel/ok"), hiddenButton);
    for (const char* query : {"ok", "panel/ok", "/root/panel/ok"}) EXPECT_EQ(Scene::Find(query), shownButton) << query;
    EXPECT_FALSE(Scene::Find("/panel/ok"));

    hidden->SetAsLastSibling();
    EXPECT_EQ(root->Find("panel/ok"), shownButton);
    EXPECT_THROW(root->Child(2), IndexError);
}

}  // namespace
}  // namespace Platform
