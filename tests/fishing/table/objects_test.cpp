/*
 * Checks two helpers of the table: the allocator that hands out ids from a fixed range, and the
 * mask that passes the place of a target on to its surface's material.
 */
#include "fishing/table/objects/fish_mask.h"
#include "fishing/table/objects/id_allocator.h"
#include "fishing/table/table_test.h"
#include "platform/render/mesh_renderer.h"

namespace Testing {
namespace {

using TableObjects = TableTest;

TEST_F(TableObjects, IdsComeBackInTheOrderTheyWereFreed) {
    IDAllocator ids(1, 3);
    // The braces make the calls run from left to right. The range includes both ends, and 0 means
    // that no id is free.
    const auto four = [&] { return std::vector{ids.Alloc(), ids.Alloc(), ids.Alloc(), ids.Alloc()}; };
    EXPECT_EQ(four(), (std::vector{1, 2, 3, 0}));
    // The second release of 2 must be ignored, or the id would be handed out twice.
    for (const int id : {2, 1, 2}) ids.Free(id);
    EXPECT_EQ(four(), (std::vector{2, 1, 0, 0}));
    ids.Reset();
    EXPECT_EQ(four(), (std::vector{1, 2, 3, 0}));
}

TEST_F(TableObjects, AMaskFollowsItsTargetsWhileItHasBoth) {
    const auto surface = SceneObject::Create();
    surface->SetLocalScale({4, 9, 9});
    const auto renderer = surface->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Make<Material>());
    const auto mask = surface->AddComponent<FishMask>();
    mask->target2 = Swimming(0)->Node();
    Pass(1);
    // With target1 unset the mask writes nothing, though target2 is there.
    EXPECT_FALSE(renderer->OwnMaterial()->HasProperty("_Position2"));

    mask->target1 = table.fishRoot;
    // Keeps the fish at x = 6, where the first second took it. In the frame of the surface, which
    // is 4 wide, that is 6 / 4 = 1.5.
    mask->target2->GetComponent<FishNode>()->StopMove();
    Pass(1);
    EXPECT_TRUE(Near(Vec3(renderer->OwnMaterial()->GetVector("_Position2")), {1.5f, 0, 0}));
}

}  // namespace
}  // namespace Testing
