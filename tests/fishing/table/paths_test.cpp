/*
 * Checks how the text files for paths, tracks and movement classes are read, and what they give.
 * The fixture keeps the files in memory, so a test sets or removes one and then loads again. Bad
 * or missing files must throw, and the tests fix what is still there afterwards. The last test
 * reads the sample package instead and compares its tracks with its paths on both screen shapes.
 */
#include "fishing/shell/asset.h"
#include "fishing/table/paths/track.h"
#include "fishing/table/table_test.h"
#include "support/test_package.h"

namespace Testing {
namespace {

using Paths = TableTest;

TEST_F(Paths, AreSampledWithTimesAndHeadings) {
    // Right, up, left and down round a square of 300, at 100, 50, 100 and 300 a second.
    table.LoadPaths(
        "\r\n \n5|square|568,320,0;868,320,10;868,620,0;568,620,0;568,320,0;|"
        "0,0,668,320;768,320,9,868,420,9;868,520,768,620;668,620,568,520;568,420,0,0|"
        "100;50,rotate_45,x;100,Rotate_1;300,Animation_2\r\n");
    const auto route = Path::Get(5);
    // Four stretches of ten steps each, plus the starting point.
    ASSERT_EQ(route->path.size(), 41u);
    ASSERT_EQ(route->times.size(), 41u);
    ASSERT_EQ(route->angles.size(), 41u);

    // Depth runs evenly from 0 to 10 along the first stretch, so it is 5 halfway; the nines among
    // the control points don't bend it.
    EXPECT_TRUE(Near(route->path[5], {1.5f, 0, 5}));
    EXPECT_TRUE(Near(route->path[15], {3, 1.5f, 5}));
    // The stretches take 300/100, 300/50, 300/100 and 300/300 seconds, and the times add up: 3, 9,
    // 12, 13.
    for (const auto& [vertex, time] : {std::pair{0, 0}, {10, 3}, {20, 9}, {30, 12}, {40, 13}}) {
        EXPECT_NEAR(route->times[vertex], time, 1e-3);
    }
    // On a level stretch rounding decides between 180 and -180.
    EXPECT_NEAR(std::abs(route->angles[4]), 180, 0.05);
    // Up is -90, left is 0 and down is 90: a heading of 0 belongs to a fish that swims left.
    EXPECT_NEAR(route->angles[14], -90, 0.05);
    EXPECT_NEAR(route->angles[24], 0, 0.05);
    EXPECT_NEAR(route->angles[40], 90, 0.05);

    // Neither "x" nor "Rotate_1" becomes an action. The first action is due at 3 seconds, when the
    // stretch that names it begins.
    ASSERT_EQ(route->actions.size(), 2u);
    EXPECT_NEAR(route->actions[0]->time, 3, 1e-3);
    route->actions[0]->DoAction(table.fishRoot);
    EXPECT_EQ(table.fishRoot->LocalEulerAngles().z, 45);
    EXPECT_EQ(dynamic_cast<const Path::ActionSpecialAni&>(*route->actions[1]).AniNum, 2);
    // Loading replaces the whole set, so the fixture's own paths are gone.
    EXPECT_FALSE(Path::Get(kLeftward));
}

TEST_F(Paths, AreCentredInPortraitByTheDesignTheyWereDrawnFor) {
    table.Resize(640, 1136);
    // The x of 568 is the middle for the plain name, that of 320 for the one ending in
    // "_portrait". The y of 568 is half the screen's 1136 for both.
    table.LoadPaths("1|wide|568,568,0;0,0,0|0,0,0,0;0,0,0,0|1\n2|tall_portrait|320,568,0;0,0,0|0,0,0,0;0,0,0,0|1");
    EXPECT_TRUE(Near(Path::Get(1)->path[0], Vec3(0)));
    EXPECT_TRUE(Near(Path::Get(2)->path[0], Vec3(0)));
}

TEST_F(Paths, StopLoadingAtABadLine) {
    // In turn: a single point, fewer control entries than points, no speed, a letter for a number,
    // and missing fields.
    for (const std::string bad : {"2|a|0,0,0|0,0,0,0|1", "2|a|0,0,0;1,1,0|0,0,0,0|1",
                                  "2|a|0,0,0;1,1,0|0,0,0,0;0,0,0,0|", "2|a|0,0,0;1,x,0|0,0,0,0;0,0,0,0|1", "2|a"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(table.LoadPaths("1|a|0,0,0;1,1,0|0,0,0,0;0,0,0,0|1\n" + bad), FormatError);
        // Lines before the bad one stay loaded, while the bad one leaves no path behind.
        EXPECT_TRUE(Path::Get(1));
        EXPECT_FALSE(Path::Get(2));
    }
    table.files.Remove("path");
    EXPECT_THROW(Path::Reload(), IoError);
    // The old paths are dropped even when the file can't be read.
    EXPECT_FALSE(Path::Get(1));
}

TEST_F(Paths, TellWhetherAFishIsStillOnThem) {
    // The path is 14 units long at one unit a second, so it lasts 14 seconds. With a third
    // argument of one second ago, as absolute server time, a fish that entered 14.1 seconds ago
    // still counts. An unknown path gives false.
    EXPECT_TRUE(Path::CheckTime(kLeftward, kNow - 13.9, 0));
    EXPECT_FALSE(Path::CheckTime(kLeftward, kNow - 14.1, 0));
    EXPECT_TRUE(Path::CheckTime(kLeftward, kNow - 14.1, kServerStart + kNow - 1));
    EXPECT_FALSE(Path::CheckTime(99, kNow, 0));
}

TEST_F(Paths, TracksSkipTheirHeaderAndStopAtAMissingFile) {
    // File "0" lists the tracks, and they load in that order. The ones before the missing file
    // remain available after the throw.
    table.files.Set("0", "reef\r\ncalm\nlost");
    // The first line would parse as a wave, so this shows that it is skipped for its place and not
    // its content. The empty line and the fifth field are ignored.
    table.files.Set("reef", "1|1|1|1\r\n\n1101|2.5|30|7|note\n");
    table.files.Set("calm", "header");
    table.files.Remove("lost");
    EXPECT_THROW(Track::Init(), IoError);

    ASSERT_EQ(Track::GetWaves("reef")->size(), 1u);
    const auto [kind, enter, exit, path] = Track::GetWaves("reef")->front();
    EXPECT_EQ(std::tuple(kind, enter, exit, path), std::tuple(1101, 2.5f, 30.f, 7));
    EXPECT_TRUE(Track::GetWaves("calm")->empty());
    EXPECT_FALSE(Track::GetWaves("lost"));

    table.files.Set("reef", "header\n1101|2.5|30");
    EXPECT_THROW(Track::Reload(), FormatError);
}

TEST_F(Paths, MovementClassesGoByTheFirstListThatHasTheFish) {
    using enum FishType::MoveType;
    // Fish 2 is in two lists and takes its class from the earlier one. Fish 4 is in none and falls
    // back to NotTurnAndRotate, yet IsFishNotTurnAndRotate still denies it.
    table.files.Set("fishes", "[] [1, 2]\n[2,3]");
    FishType::Reload();
    EXPECT_EQ(FishType::GetMoveType(2), TurnNotRotate);
    EXPECT_EQ(FishType::GetMoveType(3), NotTurnNotRotate);
    EXPECT_EQ(FishType::GetMoveType(4), NotTurnAndRotate);
    EXPECT_FALSE(FishType::IsFishNotTurnAndRotate(4));
}

TEST_F(Paths, OfTheSampleTracksCrossTheScreenInBothOrientations) {
    OpenSamplePackage(Game::BasePackageName);
    ConfigPorts::Get().loadText = &Asset::LoadText;
    Config::Init();
    Track::Init();
    for (const auto& [width, height] : {std::pair{1422, 640}, {640, 1136}}) {
        table.Resize(width, height);
        // Points are centred for the current screen while loading, so the paths have to be read
        // again after the resize.
        Path::Reload();
        for (const char* track : {"reef", "shoal", "boss_unfreeze"}) {
            for (const Track::Wave& wave : *Track::GetWaves(track)) {
                SCOPED_TRACE(fmt::format("width {}, {}, path {}", width, track, wave.pathId));
                const auto route = Path::Get(wave.pathId);
                ASSERT_TRUE(route && Config::GetFish(wave.fishResId));
                EXPECT_NEAR(route->times.back(), wave.exitTime - wave.enterTime, 0.15);
                // The check on two points is true when either is in view, so false means that the
                // path starts and ends off the screen.
                EXPECT_FALSE(Position::CheckInScreenView(route->path.front(), route->path.back()));
                EXPECT_TRUE(Position::CheckInScreenView(route->path[route->path.size() / 2]));
            }
        }
    }
}

}  // namespace
}  // namespace Testing
