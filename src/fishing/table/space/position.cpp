/*
 * Measures the screen, canvas and camera, and derives from them the conversion factors, seat
 * positions and table edges that the rest of the class reads as shared static state. Init chooses
 * the layout; both layouts call Measure first, because PlaceSeat and the edge code build on its
 * results. In portrait the bands at top and bottom differ in height, so InitPortraitLater computes
 * the limits that depend on which seat is one's own. The remaining functions convert points and
 * seats for a player who sees the table turned, or find where a shot leaves it.
 */
#include "fishing/table/space/position.h"

#include "fishing/shell/game.h"
#include "fishing/shell/utils.h"
#include "fishing/table/space/ui.h"
#include "fishing/table/space/view.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Fish {

using namespace Platform;

namespace {

/// A height of the layout, which has a fixed size in each of the two spaces.
struct Height {
    float ui;
    float view;
};

constexpr Height kOwnBand{134, 1.34f};
constexpr Height kOtherBand{64, 0.64f};
constexpr Height kMuzzle{40, 0.4f};
// Half the difference of the bands, (134 - 64) / 2 = 35: the area between them has its middle that
// far above the centre. Change it together with them.
constexpr Height kPortraitShift{35, 0.35f};

// CheckInScreenView counts the edge as outside, so limits are pulled in by this much.
constexpr float kEdgeInset = 0.001f;
// The intersection test takes segments, so a shot is a segment long enough to cross the view.
constexpr float kShotLength = 4'000'000;

// True for seats 3 and 4 in landscape and for seat 2 in portrait. Seat 0 also counts as turned,
// which is why TurnedAtFarSeat checks for it.
bool IsTableTurned() { return Game::seatId != 1 && (View::IsPortrait() || Game::seatId != 2); }

/// Unlike the above, it leaves the point alone while there is no own seat yet.
Vec2 TurnedAtFarSeat(Vec2 point) { return Game::seatId > 0 && IsTableTurned() ? -point : point; }

Position::Corners CornersOf(Vec2 min, Vec2 max) { return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}; }

Vec2 ExitPoint(Vec2 pt, Vec2 dir, Vec2 min, Vec2 max, const Position::Corners& corners) {
    // Pairs of corner indexes: bottom, top, left, right. They rely on the order that CornersOf
    // gives.
    constexpr std::pair<size_t, size_t> kEdges[] = {{0, 1}, {2, 3}, {0, 3}, {1, 2}};
    Vec2 start = pt;
    // The start has to lie inside the edges. Touching counts as meeting, so a start on an edge
    // would be reported as the exit at once.
    Utils::Clamp(start, min, max);
    for (const auto& [from, to] : kEdges) {
        Vec2 hit;
        if (!Utils::GetIntersectPoint(start, pt + dir * kShotLength, corners[from], corners[to], hit)) continue;
        Utils::Clamp(hit, min, max);
        return hit;
    }
    return Vec2(0);
}

}  // namespace

void Position::Init() { View::IsPortrait() ? InitPortrait() : InitLandSpace(); }

void Position::InitLandSpace() {
    if (!Measure({1136, 640})) return;

    // The corners of a unit square give each seat its signs: seat 1 is (-1, -1). On a 1136 x 640
    // canvas it sits at (-227.2, -320), with its property position at (-477, -275).
    const Corners sides = CornersOf(Vec2(-1), Vec2(1));
    for (size_t index = 0; index < sides.size(); ++index) {
        const Vec2 side = sides[index];
        PlaceSeat(index, side * Vec2(0.2f * uiWidth, halfUIHeight), side * Vec2(0.2f * viewWidth, halfViewHeight),
                  -side.y);
        propertyPosUI[index] = side * Vec2(halfUIWidth - 91, halfUIHeight - 45);
    }
    bossScorePanelPosUI = {0, -0.25f * uiHeight};
}

void Position::InitPortrait() {
    if (!View::IsPortrait() || !Measure({640, 1136})) return;

    // Index 0 is the place at the bottom of the screen, where one's own seat is drawn. On a canvas
    // 1136 high the two places are at y = 134 - 568 = -434 and 568 - 64 = 504.
    PlaceSeat(0, {0, kOwnBand.ui - halfUIHeight}, {0, kOwnBand.view - halfViewHeight}, 1);
    PlaceSeat(1, {0, halfUIHeight - kOtherBand.ui}, {0, halfViewHeight - kOtherBand.view}, -1);
    bossScorePanelPosUI = {0, -160};
    uiHightPortraitShow = uiHeight - kOwnBand.ui - kOtherBand.ui;
}

// Works in the table's frame, where seat 2 stays at the top, so the wider band goes there unless
// the own seat is 1. For seat 2 on a canvas 1136 high, the fire positions are at y = 64 - 568 + 40
// = -464 and 568 - 134 - 40 = 394.
void Position::InitPortraitLater() {
    const Height bottom = Game::seatId == 1 ? kOwnBand : kOtherBand;
    const Height top = Game::seatId == 1 ? kOtherBand : kOwnBand;

    firePosPortraitUI[0] = {0, bottom.ui - halfUIHeight + kMuzzle.ui};
    firePosPortraitUI[1] = {0, halfUIHeight - top.ui - kMuzzle.ui};
    firePosPortraitView[0] = {0, bottom.view - halfViewHeight + kMuzzle.view};
    firePosPortraitView[1] = {0, halfViewHeight - top.view - kMuzzle.view};
    minViewPosPortrait = minViewPos + Vec2(0, bottom.view);
    maxViewPosPortrait = maxViewPos - Vec2(0, top.view);
    viewCornerPosPortrait =
        CornersOf({-halfViewWidth, bottom.view - halfViewHeight}, {halfViewWidth, halfViewHeight - top.view});
}

// Checks all it needs before writing anything, so a failure leaves the previous measurements
// whole.
bool Position::Measure(Vec2 designSize) {
    const Ref<SceneObject> canvas = Scene::Find("/main_canvas");
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !canvas || !canvas->GetComponent<Canvas>()) return false;
    const Ref<RectTransform> rect = canvas->GetComponent<RectTransform>();
    if (!rect) return false;

    screenWidth = Screen::Size().x;
    screenHeight = Screen::Size().y;
    uiWidth = rect->Size().x;
    uiHeight = rect->Size().y;
    viewHeight = 2 * camera->orthographicSize;
    // The camera fixes the height; the width follows from the screen's proportions.
    viewWidth = viewHeight / screenHeight * screenWidth;

    halfScreenWidth = screenWidth / 2;
    halfScreenHeight = screenHeight / 2;
    halfUIWidth = uiWidth / 2;
    halfUIHeight = uiHeight / 2;
    halfViewWidth = viewWidth / 2;
    halfViewHeight = viewHeight / 2;

    uiWidthReciprocal = 1 / uiWidth;
    uiHeightReciprocal = 1 / uiHeight;
    screen2UI = uiWidth / screenWidth;
    screen2View = viewWidth / screenWidth;
    view2UI = uiWidth / viewWidth;
    ui2Screen = screenWidth / uiWidth;
    ui2View = viewWidth / uiWidth;
    // The design is stretched separately along the two axes, so it needs two factors, where the
    // other conversions use one based on width.
    design2ViewWidth = viewWidth / designSize.x;
    design2ViewHeight = viewHeight / designSize.y;
    view2DesignWidth = designSize.x / viewWidth;
    view2DesignHeight = designSize.y / viewHeight;

    const Vec2 halfView(halfViewWidth, halfViewHeight);
    maxViewPos = halfView - kEdgeInset;
    minViewPos = -maxViewPos;
    viewCornerPos = CornersOf(-halfView, halfView);
    return true;
}

// The offsets go along y, towards the middle of the table, and x stays the seat's.
void Position::PlaceSeat(size_t index, Vec2 ptUI, Vec2 ptView, float inward) {
    const Vec2 ahead(0, inward);
    seatPosUI[index] = ptUI;
    seatPosView[index] = ptView;
    batteryPosUI[index] = ptUI + ahead * 26.f;
    firePosUI[index] = ptUI + ahead * kMuzzle.ui;
    firePosView[index] = ptView + ahead * kMuzzle.view;
    cannonPosUI[index] = ptUI + ahead * 100.f;
    swingPosUI[index] = ptUI + ahead * 200.f;
    waittingPanelPosUI[index] = ptUI + ahead * 40.f;
}

Vec2 Position::Perspective2View(Vec3 ptWorld) {
    return UI::perspectiveCamera ? Screen2View(UI::perspectiveCamera->WorldToScreenPoint(ptWorld)) : Vec2(ptWorld);
}

float Position::GetPortraitShiftYUI() { return View::IsPortrait() ? kPortraitShift.ui : 0; }

float Position::GetPortraitShiftYView() { return View::IsPortrait() ? kPortraitShift.view : 0; }

Vec2 Position::GetSeatPositionUIPortraitShift(int seatId) {
    return GetSeatPositionUI(seatId) - Vec2(0, GetPortraitShiftYUI());
}

Vec2 Position::GetSeatPositionViewPortraitShift(int seatId) {
    return GetSeatPositionView(seatId) - Vec2(0, GetPortraitShiftYView());
}

// Turned, landscape swaps 1 with 3 and 2 with 4, and portrait swaps 1 with 2. Applying it twice
// gives the seat back, so GetSeatIdByRelativeSeat can use the same function.
int Position::GetRelativeSeat(int seatId) {
    if (!IsTableTurned()) return seatId;
    if (View::IsPortrait()) return 3 - seatId;
    return seatId <= 2 ? seatId + 2 : seatId - 2;
}

Vec2 Position::ConvertPtUI(Vec2 ptUI) { return IsTableTurned() ? -ptUI : ptUI; }

// On a canvas 1136 wide, x = 284 becomes 0.25, or -0.25 from a turned seat. Percent2ValueUI undoes
// this with the same turn.
Vec2 Position::Value2PercentUI(Vec2 ptUI) {
    return TurnedAtFarSeat(ptUI) * Vec2(uiWidthReciprocal, uiHeightReciprocal);
}

Vec2 Position::Percent2ValueUI(float x, float y) { return TurnedAtFarSeat({x * uiWidth, y * uiHeight}); }

Vec2 Position::Value2PercentUIPortraitBullet(Vec2 ptUI) {
    // y is measured from the top of the bottom band. On a canvas 1136 high, y = 35 gives (35 + 568
    // - 134) / 938 - 0.5 = 0, the middle of the fish area.
    const Vec2 fraction(ptUI.x * uiWidthReciprocal,
                        (ptUI.y + halfUIHeight - kOwnBand.ui) / (uiHeight - kOwnBand.ui - kOtherBand.ui) - 0.5f);
    return Game::seatId == 2 ? -fraction : fraction;
}

// The screen's edges count as inside here, unlike in CheckInScreenView.
bool Position::CheckInScreenViewPerspective(Vec2 pt) {
    if (!UI::perspectiveCamera) return false;
    const Vec3 pixel = UI::perspectiveCamera->WorldToScreenPoint({pt, 0});
    return pixel.x >= 0 && pixel.x <= screenWidth && pixel.y >= 0 && pixel.y <= screenHeight;
}

Vec2 Position::GetCollisionEdgePosView(Vec2 pt, Vec2 dir) {
    return ExitPoint(pt, dir, minViewPos, maxViewPos, viewCornerPos);
}

// Uses the limits set by InitPortraitLater, so that must have run for the current seat.
Vec2 Position::GetCollisionEdgePosViewPortrait(Vec2 pt, Vec2 dir) {
    return ExitPoint(pt, dir, minViewPosPortrait, maxViewPosPortrait, viewCornerPosPortrait);
}

}  // namespace Fish
