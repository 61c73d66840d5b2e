#pragma once

#include <array>

#include "fishing/vocabulary.h"

namespace Fish {

/// The table's coordinates, as `Init` last measured them.
///
///     screen   pixels from the bottom left corner
///     UI       canvas units from the centre
///     view     world units of the orthographic main camera, from the centre
///     design   1136 x 640 (640 x 1136 in portrait) stretched over the view: the same on every device
///
/// In landscape, seats 1 to 4 run counter-clockwise from the bottom left. In portrait, seat 1 is at the bottom and 2 at
/// the top. A player at a top seat sees the table turned by 180 degrees. A seat out of range throws.
class Position {
public:
    using Seats = std::array<Vec2, 4>;    ///< By seat - 1.
    using Corners = std::array<Vec2, 4>;  ///< Counter-clockwise from the bottom left.

    /// Changes nothing without the canvas "/main_canvas" or a main camera.
    static void Init();
    static void InitLandSpace();  // The rules call it by this spelling.
    static void InitPortrait();
    /// What depends on the own seat. It must follow every portrait `Init`.
    static void InitPortraitLater();

    static Vec2 Screen2UI(Vec2 ptScreen) { return (ptScreen - Vec2(halfScreenWidth, halfScreenHeight)) * screen2UI; }
    static Vec2 Screen2View(Vec2 ptScreen) {
        return (ptScreen - Vec2(halfScreenWidth, halfScreenHeight)) * screen2View;
    }
    static Vec2 View2UI(Vec2 ptView) { return ptView * view2UI; }
    static Vec2 UI2View(Vec2 ptUI) { return ptUI * ui2View; }
    static Vec2 UI2Screen(Vec2 ptUI) { return (ptUI + Vec2(halfUIWidth, halfUIHeight)) * ui2Screen; }
    static Vec2 View2Screen(Vec2 ptView) { return UI2Screen(View2UI(ptView)); }
    /// These two only scale: the origin stays where it is.
    static Vec2 Design2View(Vec2 pt) { return pt * Vec2(design2ViewWidth, design2ViewHeight); }
    static Vec2 View2Design(Vec2 pt) { return pt * Vec2(view2DesignWidth, view2DesignHeight); }
    /// Where a world point shows in the view through `UI::perspectiveCamera`; without that camera, its own x and y.
    static Vec2 Perspective2View(Vec3 ptWorld);

    /// These two take 0 and less for seat 1.
    static Vec2 GetSeatPositionUI(int seatId) { return Of(seatPosUI, std::max(seatId, 1)); }
    static Vec2 GetSeatPositionView(int seatId) { return Of(seatPosView, std::max(seatId, 1)); }
    static Vec2 GetBatteryPositionUI(int seatId) { return Of(batteryPosUI, seatId); }
    static Vec2 GetFirePositionUI(int seatId) { return Of(firePosUI, seatId); }
    static Vec2 GetFirePositionView(int seatId) { return Of(firePosView, seatId); }
    static Vec2 GetFirePositionPortraitUI(int seatId) { return Of(firePosPortraitUI, seatId); }
    static Vec2 GetFirePositionPortraitView(int seatId) { return Of(firePosPortraitView, seatId); }
    static Vec2 GetCannonPositionUI(int seatId) { return Of(cannonPosUI, seatId); }
    static Vec2 GetSwingPositionUI(int seatId) { return Of(swingPosUI, seatId); }
    static Vec2 GetPropertyPositionUI(int seatId) { return Of(propertyPosUI, seatId); }
    // The rules call it by this spelling.
    static Vec2 GetWaittiongPanelPositionUI(int seatId) { return Of(waittingPanelPosUI, seatId); }
    static Vec2 GetBossScorePanelPositionUI() { return bossScorePanelPosUI; }

    /// How far the middle of the portrait fish area lies above that of the screen; 0 in landscape.
    static float GetPortraitShiftYUI();
    static float GetPortraitShiftYView();
    static Vec2 GetSeatPositionUIPortraitShift(int seatId);
    static Vec2 GetSeatPositionViewPortraitShift(int seatId);

    /// The place at which a seat is drawn, and the reverse.
    static int GetRelativeSeat(int seatId);
    static int GetSeatIdByRelativeSeat(int relativeSeat) { return GetRelativeSeat(relativeSeat); }
    /// From the table's frame to the one that the own seat sees, or back.
    static Vec2 ConvertPtUI(Vec2 ptUI);
    static Vec2 ConvertPtView(Vec2 ptView) { return ConvertPtUI(ptView); }

    /// For the server: fractions from -0.5 to 0.5 that mean the same at every seat and on every screen.
    static Vec2 Value2PercentUI(Vec2 ptUI);
    static Vec2 Percent2ValueUI(float x, float y);
    /// The same over the portrait fish area, which lies between the two seats' bands.
    static Vec2 Value2PercentUIPortraitBullet(Vec2 ptUI);

    /// The edge itself is outside.
    static bool CheckInScreenView(Vec2 pt) { return std::abs(pt.x) < halfViewWidth && std::abs(pt.y) < halfViewHeight; }
    static bool CheckInScreenView(Vec2 head, Vec2 tail) { return CheckInScreenView(head) || CheckInScreenView(tail); }
    /// Whether the perspective camera sees the point at z = 0; false without that camera.
    static bool CheckInScreenViewPerspective(Vec2 pt);

    /// Where a shot leaves the table, just inside the edge; (0, 0) when it has no direction.
    static Vec2 GetCollisionEdgePosView(Vec2 pt, Vec2 dir);
    static Vec2 GetCollisionEdgePosViewPortrait(Vec2 pt, Vec2 dir);

    static inline float uiWidth, uiHeight, viewWidth, viewHeight, screenWidth, screenHeight;
    static inline float uiHightPortraitShow;  ///< The height of the portrait fish area. The rules spell it so.
    static inline float halfUIWidth, halfUIHeight, halfViewWidth, halfViewHeight, halfScreenWidth, halfScreenHeight;

    static inline Seats seatPosUI, seatPosView, batteryPosUI, firePosUI, firePosPortraitUI, firePosView,
        firePosPortraitView, cannonPosUI, swingPosUI, propertyPosUI, waittingPanelPosUI;

    static inline float uiWidthReciprocal, uiHeightReciprocal, screen2UI, screen2View, view2UI, ui2Screen, ui2View;
    static inline float design2ViewWidth, design2ViewHeight, view2DesignWidth, view2DesignHeight;

    static inline Vec2 minViewPos, maxViewPos;
    static inline Corners viewCornerPos;
    static inline Vec2 minViewPosPortrait, maxViewPosPortrait;
    static inline Corners viewCornerPosPortrait;
    static inline Vec2 bossScorePanelPosUI;

private:
    static Vec2 Of(const Seats& seats, int64_t seatId) { return Platform::At(seats, seatId - 1); }

    static bool Measure(Vec2 designSize);
    /// `inward` is +1 for a seat at the bottom and -1 for one at the top.
    static void PlaceSeat(size_t index, Vec2 ptUI, Vec2 ptView, float inward);
};

}  // namespace Fish
