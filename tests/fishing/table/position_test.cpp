/*
 * Checks the conversions between design, screen, UI and view coordinates, the places of the seats,
 * and the geometry of shots. Most results depend on state that Position works out from screen,
 * canvas and camera, and on the player's own seat in Game::seatId, so the tests set those first
 * and initialise again where needed. In landscape the table has four seats and in portrait two,
 * and it is turned by half a circle for players on the far side.
 */
#include "fishing/table/table_test.h"

namespace Testing {
namespace {

using Coordinates = TableTest;

TEST_F(Coordinates, ConvertBetweenSpacesOfDifferentSizes) {
    // Three scales at once: 2272 screen pixels, 1136 UI units and 17.75 view units for the same
    // width. One view unit is then 128 pixels or 64 UI units. Design and screen coordinates start
    // at a corner, UI and view ones in the middle.
    Screen::Resize(2272, 1280);
    RectTransform::Of(table.canvas)->SetSize({1136, 640});
    table.camera->orthographicSize = 5;
    Position::Init();

    EXPECT_TRUE(Near(Position::Design2View({1136, 640}), {17.75f, 10}));
    EXPECT_TRUE(Near(Position::View2Design({17.75f, 5}), {1136, 320}));
    EXPECT_TRUE(Near(Position::Screen2UI({2272, 0}), {568, -320}));
    EXPECT_TRUE(Near(Position::Screen2View({0, 1280}), {-8.875f, 5}));
    EXPECT_TRUE(Near(Position::View2Screen({0, 2.5f}), {1136, 960}));
    EXPECT_TRUE(Near(Position::UI2View({64, -32}), {1, -0.5f}));
    // A point exactly on the edge is outside. With two points, one inside is enough.
    EXPECT_FALSE(Position::CheckInScreenView({0, 5}));
    EXPECT_TRUE(Position::CheckInScreenView({0, 5}, {0, 4.99f}));

    table.canvas->SetName("gone");
    table.Resize(800, 600);
    // With the canvas renamed, the resize leaves the height worked out before.
    EXPECT_EQ(Position::viewHeight, 10);
}

TEST_F(Coordinates, PlaceFourSeatsInLandscape) {
    // Seats sit a fifth of the width, 0.2 * 1136 = 227.2, to either side of the middle. The cannon
    // is 100 further in from the edge, the battery 26 and the muzzle 40.
    EXPECT_TRUE(Near(Position::GetSeatPositionUI(3), {227.2f, 320}));
    EXPECT_TRUE(Near(Position::GetCannonPositionUI(3), {227.2f, 220}));
    EXPECT_TRUE(Near(Position::GetBatteryPositionUI(2), {227.2f, -294}));
    EXPECT_TRUE(Near(Position::GetFirePositionView(4), {-2.272f, 2.8f}));
    EXPECT_TRUE(Near(Position::GetPropertyPositionUI(4), {-477, 275}));
    // Seat 0 gets a place at the bottom left here, but the fire position refuses it.
    EXPECT_TRUE(Near(Position::GetSeatPositionUI(0), {-227.2f, -320}));
    EXPECT_THROW(Position::GetFirePositionUI(0), IndexError);
    EXPECT_THROW(Position::GetSeatPositionUI(5), IndexError);
}

TEST_F(Coordinates, DrawTheOwnSeatAtTheBottom) {
    const struct {
        bool isPortrait;
        int seat, drawnAt;
        float turn;
    } cases[] = {{false, 1, 1, 1},  {false, 2, 2, 1}, {false, 3, 1, -1},
                 {false, 4, 2, -1}, {true, 1, 1, 1},  {true, 2, 1, -1}};
    for (const auto& [isPortrait, seat, drawnAt, turn] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", isPortrait, seat));
        // The landscape cases must come first, as nothing sets the screen back.
        if (isPortrait) table.Resize(640, 1136);
        Game::seatId = seat;
        EXPECT_EQ(Position::GetRelativeSeat(seat), drawnAt);
        // The two seat functions undo each other for the same own seat.
        EXPECT_EQ(Position::GetSeatIdByRelativeSeat(drawnAt), seat);
        EXPECT_EQ(Position::ConvertPtView({1, 2}), Vec2(1, 2) * turn);

        const Vec2 corner(Position::halfUIWidth, -Position::halfUIHeight);
        // Percentages run from -0.5 to 0.5 across the table and carry the turn, so the way back
        // below needs the turned values to reach the same corner.
        EXPECT_TRUE(Near(Position::Value2PercentUI(corner), Vec2(0.5f, -0.5f) * turn));
        EXPECT_TRUE(Near(Position::Percent2ValueUI(0.5f * turn, -0.5f * turn), corner));
    }
}

TEST_F(Coordinates, GiveTheOwnSeatTheWideBandInPortrait) {
    table.Resize(640, 1136);
    EXPECT_TRUE(Near(Position::GetSeatPositionUIPortraitShift(1), {0, -469}));
    EXPECT_TRUE(Near(Position::GetSeatPositionView(2), {0, 5.04f}));

    Position::InitPortraitLater();
    EXPECT_TRUE(Near(Position::GetFirePositionPortraitUI(1), {0, -394}));
    // The shot stops 134 UI units above the bottom, at 568 - 434, when seat 1 is the player's own.
    // For seat 2 below, the margin there is just 64, at 568 - 504.
    EXPECT_TRUE(Near(Position::GetCollisionEdgePosViewPortrait({0, 0}, {0, -1}), {0, -4.339f}, 1e-4f));
    EXPECT_TRUE(Near(Position::Value2PercentUIPortraitBullet({160, -434}), {0.25f, -0.5f}));

    Game::seatId = 2;
    // The portrait values depend on the own seat, so they have to be worked out again once it
    // changes.
    Position::InitPortraitLater();
    EXPECT_TRUE(Near(Position::GetFirePositionPortraitView(2), {0, 3.94f}));
    EXPECT_TRUE(Near(Position::GetCollisionEdgePosViewPortrait({0, 0}, {0, -1}), {0, -5.039f}, 1e-4f));
    EXPECT_TRUE(Near(Position::Value2PercentUIPortraitBullet({160, -434}), {-0.25f, 0.5f}));
}

TEST_F(Coordinates, FindWhereAShotLeavesTheTable) {
    // Results lie 0.001 inside the edge: 3.2 becomes 3.199 and 5.68 becomes 5.679.
    EXPECT_TRUE(Near(Position::GetCollisionEdgePosView({0, 0}, {0, 1}), {0, 3.199f}, 1e-4f));
    // The right edge is 1 unit away and the bottom 3.2, so the shot leaves on the right after also
    // falling by 1.
    EXPECT_TRUE(Near(Position::GetCollisionEdgePosView({4.68f, 0}, {1, -1}), {5.679f, -1}));
    // A ricochet starts on an edge, and must not hit that one again.
    EXPECT_TRUE(Near(Position::GetCollisionEdgePosView({-5.68f, 1}, {1, 0}), {5.679f, 1}));
    // A shot without a direction gives the origin, not its starting point.
    EXPECT_EQ(Position::GetCollisionEdgePosView({1, 1}, {0, 0}), Vec2(0));
}

TEST(Geometry, IntersectsSegmentsAndCircles) {
    Vec2 point;
    EXPECT_TRUE(Utils::GetIntersectPoint({0, 0}, {4, 4}, {0, 2}, {2, 0}, point));
    EXPECT_EQ(point, Vec2(1, 1));
    // Touching at an end counts as crossing. Stopping short doesn't, and neither does overlapping
    // on the same line.
    EXPECT_TRUE(Utils::GetIntersectPoint({0, 0}, {1, 0}, {1, 0}, {1, 5}, point));
    EXPECT_FALSE(Utils::GetIntersectPoint({0, 0}, {0.9f, 0}, {1, -1}, {1, 5}, point));
    EXPECT_FALSE(Utils::GetIntersectPoint({0, 0}, {2, 0}, {1, 0}, {3, 0}, point));

    // A circle of radius 5 round the origin meets the line y = 3 at x = -4 and 4; the result is
    // the one nearer the segment's first end.
    EXPECT_TRUE(Utils::GetIntersectPoint({-9, 3}, {9, 3}, {1, 0}, {0, 0}, 5, point));
    EXPECT_TRUE(Near(point, {-4, 3}));

    point = {3, 1};
    Utils::Rotate(point, {1, 1}, kPi / 2);
    EXPECT_TRUE(Near(point, {1, 3}));
}

}  // namespace
}  // namespace Testing
