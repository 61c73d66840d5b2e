#pragma once

#include "behaviour.h"
#include "table/messages.h"

namespace HotGame {

/// Shows who sits where: each player's cannon, name and gold. Its object has a child for each place on the screen,
/// and the own seat is always at one of the bottom ones. Seats are given by the server's ids.
class Seats : public Behaviour {
public:
    /// Lays the places out, for the own seat and the way the screen is held.
    void Arrange();

    /// The point about which the cannon turns, in UI units.
    static Vec2 PivotOf(int32_t seatId);
    /// The turn about z that makes what is drawn pointing up point that way.
    static float AngleOf(Vec2 way) { return std::atan2(-way.x, way.y) * Platform::kRadToDeg; }
    /// Turns the cannon to the point, in UI units.
    void Aim(int32_t seatId, Vec2 target);
    void Recoil(int32_t seatId);
    void ShowWeapon(int32_t seatId, int32_t weaponId);

    int64_t GoldOf(int32_t seatId) const { return Platform::At(gold, seatId - 1); }
    void SetGold(int32_t seatId, int64_t amount);
    /// Where won coins fly to.
    Ref<SceneObject> PurseOf(int32_t seatId) const { return Part(seatId, "player/purse/coin"); }

    void OnStart() override;

private:
    void OnSeats(const SeatsMessage& seats);
    Ref<SceneObject> Part(int32_t seatId, std::string_view path) const;
    void SetText(int32_t seatId, std::string_view path, std::string text) const;

    std::array<int64_t, 4> gold{};
};

}  // namespace HotGame
