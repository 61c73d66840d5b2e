#pragma once

#include <cstdint>

/// Why a fish leaves the table. Events carry the number.
namespace Fish::DieReason {

inline constexpr int32_t NONE = 0;
inline constexpr int32_t Run = 1;   ///< It flees.
inline constexpr int32_t EXIT = 2;  ///< It reached the end of its path.
inline constexpr int32_t CATCH = 3;
inline constexpr int32_t LASER = 4;
inline constexpr int32_t BOSS_CATCH = 5;

}  // namespace Fish::DieReason
