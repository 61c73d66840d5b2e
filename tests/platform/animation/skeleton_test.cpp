/*
 * Plays the clips of a small skeleton through the renderer in the world and the graphic in a
 * canvas and checks that the same pixels turn red, then follows the events and the state of a
 * single track. Dial gives both tests their skeleton.
 */
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/animation/skeleton/skeleton_renderer.h"
#include "stage.h"
#include "support/frames.h"
#include "support/pixels.h"

using namespace Platform;
using namespace Testing;

namespace {

/// A red hand, 20 by 4, that turns about its left end.
Ref<Skeleton> Dial() {
    // The hub has no area to draw; its red reaches the hand below it.
    return Skeleton::Read(ParseJson(R"({
        "bones": [{"name": "hub", "color": "#ff0000"},
                  {"name": "hand", "parent": "hub", "area": [0, 0, 20, 4], "pivot": [0, 0.5]}],
        "clips": {"turn": {"tracks": [{"path": "hub", "property": "rotation", "keys": [[0, 0], [1, 90]]}]},
                  "hide": {"tracks": [{"path": "hub", "property": "active", "keys": [[0, false]]}]}}})"));
}

using Skeletons = PixelTest;

TEST_F(Skeletons, PoseAlikeInTheWorldAndInACanvas) {
    AddPixelCamera();
    const auto check = [&](SkeletonPlayer& player) {
        player.skeleton = Dial();
        player.SetAnimation(0, "turn", false);
        // Stops the clock to show the first key, where the hand points right from (32, 32).
        player.timeScale = 0;
        Shoot();
        EXPECT_THAT(PixelAt(48, 32), IsColor(kRed));
        player.timeScale = 4;
        // 0.3 seconds at four times the speed make 1.2, past the end of the clip, where the hand
        // stays upright.
        RunSeconds(0.3);
        Shoot();
        EXPECT_THAT(PixelAt(32, 48), IsColor(kRed));
        EXPECT_EQ(CountPixels(kRed), 80);
        // Track 1 applies on top of track 0. Hiding the hub hides the hand too, which leaves
        // nothing red for the second check to count.
        player.SetAnimation(1, "hide", false);
        Shoot();
        EXPECT_EQ(CountPixels(kRed), 0);
    };
    check(*Stage(R"({"position": [32, 32, 0], "components": {"SkeletonRenderer": {"pixelsPerUnit": 1}}})")
               ->GetComponent<SkeletonRenderer>());
    check(
        *Stage(R"({"components": {"Canvas": {}}, "children": [{"name": "a", "components": {"SkeletonGraphic": {}}}]})")
             ->GetComponentInChildren<SkeletonGraphic>());
}

TEST(SkeletonTracks, ReportEachPassAndBeginAgainWhenOverwritten) {
    for (const bool loop : {false, true}) {
        const auto player = SceneObject::Create()->AddComponent<SkeletonRenderer>();
        player->skeleton = Dial();
        int passes = 0;
        player->SetAnimation(0, "turn", loop)->onComplete += [&](Ref<TrackEntry>) { ++passes; };
        RunSeconds(3.5);
        EXPECT_EQ(passes, loop ? 3 : 1);

        EXPECT_THROW(player->SetAnimation(0, "fly", false), KeyError);
        // The refused clip left the track alone, so this finds "turn" there and rewinds it.
        player->Initialize(true);
        EXPECT_EQ(player->Current(0)->Name(), "turn");
        EXPECT_EQ(player->Current(0)->head.time, 0);
    }
}

}  // namespace
