#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "platform/core/math.h"

namespace Halmora {

/// One launch.
struct BallStartInfo {
    int startPos = 0;  ///< 1 to 30 along starts 1 to 6; 31 or 32 for start 7.
    Platform::Vec2 spawnPos;
    int from = 0;  ///< The start, 1 to 7.
    int Angle = 0;
    int forceDegrees = 0;  ///< The strength.
    Platform::Vec2 force;  ///< The impulse.
};

/// One recorded trajectory.
struct BallPath {
    int forceDegrees = 0;
    int Angle = 0;
    int accurateFrom = 0;
    int to = 0;               ///< The card slot, 1 to 25.
    std::vector<int> pos;     ///< x and y in turn, from every second frame.
    std::vector<int> events;  ///< For each peg hit, the number of samples taken by then.
    int hashCode = 0;
};
BOOST_DESCRIBE_STRUCT(BallPath, (), (to, pos, events))

/// A trajectory's entry in the index.
struct SimpleBallPath {
    int accurateFrom = 0;
    int to = 0;
    int hashCode = 0;
};
BOOST_DESCRIBE_STRUCT(SimpleBallPath, (), (to, hashCode))

struct BallPathEqualityComparer {
    /// The key of a path in the files. It wraps around in 32 bits.
    static int Hash(const BallPath& path) {
        uint32_t hash = 17;
        for (const int part : {path.accurateFrom, path.to, path.Angle, path.forceDegrees}) hash = hash * 23 + part;
        return static_cast<int>(hash);
    }

    /// The same way, by nearly the same launch.
    static bool Equals(const BallPath& a, const BallPath& b) {
        return a.accurateFrom == b.accurateFrom && a.to == b.to && std::abs(a.Angle - b.Angle) <= 10 &&
               std::abs(a.forceDegrees - b.forceDegrees) <= 30;
    }
};

}  // namespace Halmora
