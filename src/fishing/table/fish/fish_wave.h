#pragma once

#include <cstdint>
#include <string>

namespace Fish {

/// One fish as the server announced it.
struct FishWave {
    int32_t fishResId = 0;  ///< Its kind.
    int32_t fishId = 0;
    int32_t pathId = 0;
    double enterTime = 0;   ///< In seconds since the server's start.
    double frozenTime = 0;  ///< In server seconds since 1970; 0 when the table is not frozen.
    bool isLastWave = false;
    std::string trackName;  ///< A track with "unfreeze" in its name does not freeze with the table.
};

}  // namespace Fish
