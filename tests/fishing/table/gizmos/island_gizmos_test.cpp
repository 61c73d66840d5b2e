/*
 * Draws the debug outlines of some island classes into a picture of 400 by 400 pixels and checks
 * colours at chosen points. The fixture opens a package that holds the rules module and starts the
 * game; each host object then names a module class, and the gizmo added to the same object
 * outlines what that class holds. The picture must stay black until debug drawing is switched on.
 */
#include "fishing/table/gizmos/island_gizmos.h"

#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "platform/render/debug_draw.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/test_package.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

/// The origin is in the middle of the picture.
struct Gizmos : PixelTest {
    // The camera sees 8 units from bottom to top, twice its orthographic size of 4, over 400
    // pixels. Picture size, camera size and this number have to change together.
    static constexpr float kPixelsPerUnit = 50;

    Gizmos() : PixelTest(400, 400) {
        content.Add("Assets/GameRes/GameData/GameData.bytes", ISLAND_MODULE).Open();
        HotUpdateManager::Instance().StartGame();
        const Ref<Camera> camera = AddPixelCamera();
        camera->Node()->SetTag("MainCamera");
        camera->Node()->SetPosition({0, 0, -10});
        camera->orthographicSize = 4;
    }

    static Ref<SceneObject> Host(const char* className, const Ref<SceneObject>& parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create("Controller", parent);
        object->AddComponent<HotUpdateBehaviour>()->AwakeBehaviour(className);
        return object;
    }

    // Searches the 5 by 5 pixels round the point, so that rounding and thin lines don't matter,
    // and leaves alpha out. For (0.5, 0.75) the middle is pixel (225, 237).
    bool HasNear(Vec2 point, Color color) const {
        const glm::ivec2 middle = point * kPixelsPerUnit + 200.f;
        for (int y = middle.y - 2; y <= middle.y + 2; ++y) {
            for (int x = middle.x - 2; x <= middle.x + 2; ++x) {
                if (glm::distance(Vec3(PixelAt(x, y).ToVec4()), Vec3(color.ToVec4())) < 0.15f) return true;
            }
        }
        return false;
    }

    TempData data;
    TestPackage content{"BasePackage"};
    Logged logged;
};

TEST_F(Gizmos, OutlineWhatTheModuleHoldsOnlyWhileDebugDrawingIsOn) {
    Host("SDFFogRenderer")->AddComponent<IslandBuilderFogOfWarGizmos>();
    Host("IsometricNavAgent")->AddComponent<IslandBuilderNavAgentGizmos>();
    Host("IsometricPathfinding")->AddComponent<IslandBuilderTilemapPathFindingGizmos>()->Show();
    const auto map =
        Host("IslandBuilderMapController", SceneObject::Create("slgScene"))->AddComponent<IslandBuilderTilemapGizmos>();
    // This gives a cell with i = 0 and one with i = 1. The module calls the second one occupied,
    // so both colours appear.
    map->MapWidth = 2;
    map->MapHeight = 1;
    Shoot();
    EXPECT_EQ(CountPixels(kBlack), 400 * 400);

    DebugDraw::SetEnabled(true);
    RunFrames();
    Shoot();
    // The point is (0.212, 0.212) off the fog's own at (-2, 2), so on a circle of radius 0.3. The
    // edge below is 0.707 off on both axes, at the transition width of 1.
    EXPECT_TRUE(HasNear({-1.788, 2.212}, kGreen)) << "a revealed point";
    EXPECT_TRUE(HasNear({-1.293, 2.707}, {1, 1, 0, 1})) << "the fog's edge";
    EXPECT_TRUE(HasNear({0, -2}, kGreen)) << "the agent's way";
    EXPECT_TRUE(HasNear({-0.5, 0.25}, kWhite)) << "a free cell";
    EXPECT_TRUE(HasNear({0.5, 0.75}, kBlue)) << "an occupied cell, drawn over the side it shares";
    EXPECT_TRUE(HasNear({2.125, 0.1875}, kRed)) << "a blocked cell with a negative y";
    EXPECT_TRUE(logged.Errors().empty());
}

}  // namespace
