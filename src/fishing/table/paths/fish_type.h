#pragma once

#include <cstdint>

namespace Fish {

/// How each kind of fish turns with its path. A class that the file lacks has no members.
class FishType {
public:
    enum class MoveType {
        TurnAndRotate,  ///< Points along its path.
        TurnNotRotate,  ///< Faces only left or right.
        NotTurnNotRotate,
        NotTurnAndRotate,
    };

    static void Init();
    static void Reload() { Init(); }

    /// The first class that lists the fish, or else the last.
    static MoveType GetMoveType(int32_t fishResId);

    static bool IsNormalFish(int32_t fishResId) { return Lists(MoveType::TurnAndRotate, fishResId); }
    static bool IsFishNotRotate(int32_t fishResId) { return Lists(MoveType::TurnNotRotate, fishResId); }
    static bool IsFishNotTurnNotRotate(int32_t fishResId) { return Lists(MoveType::NotTurnNotRotate, fishResId); }
    static bool IsFishNotTurnAndRotate(int32_t fishResId) { return Lists(MoveType::NotTurnAndRotate, fishResId); }

private:
    static bool Lists(MoveType type, int32_t fishResId);
};

}  // namespace Fish
