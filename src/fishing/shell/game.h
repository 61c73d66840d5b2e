#pragma once

#include <cstdint>

namespace Fish {

/// The content packages, and the table that the player sits at. The rules write the fields.
struct Game {
    static constexpr char FishPackageName[] = "FishPackage";
    static constexpr char BasePackageName[] = "BasePackage";
    static constexpr char MiniGamesPackageName[] = "MiniPackage";

    static bool playing;
    static int64_t tableId;
    static int32_t seatId;  ///< From 1 to 4.
};

struct Me {
    static int64_t userId;  ///< 0 before the login.
};

}  // namespace Fish
